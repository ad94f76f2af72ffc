#!/bin/sh
# Builds the browser module (build-web/oneroom.js + oneroom.wasm) with Debian's
# Emscripten: apt-get install --no-install-recommends emscripten node-acorn.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-web}
# Debian's emcc needs acorn from Debian's node modules to optimise (-O1 and above).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
command -v emcmake >/dev/null || { echo "web_build: emcmake not found (apt-get install --no-install-recommends emscripten node-acorn)" >&2; exit 1; }
emcmake cmake -S "$root/platform/web" -B "$out" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$out" -j"${JOBS:-2}"
ls -l "$out/oneroom.wasm" "$out/oneroom.js"
