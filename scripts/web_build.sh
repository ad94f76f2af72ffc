#!/bin/sh
# Builds the browser module with Debian's Emscripten, linked twice: for Node
# (build-web/oneroom.js + .wasm) and for the site (build-web/site-module/). With Debian's
# Emscripten: apt-get install --no-install-recommends emscripten node-acorn.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-web}
# Debian's emcc needs acorn from Debian's node modules to optimise (-O1 and above).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
command -v emcmake >/dev/null || { echo "web_build: emcmake not found (apt-get install --no-install-recommends emscripten node-acorn)" >&2; exit 1; }
# ccache keeps em++'s objects too, when it is there.
launcher=
command -v ccache >/dev/null && launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
emcmake cmake -S "$root/platform/web" -B "$out" -DCMAKE_BUILD_TYPE=MinSizeRel $launcher >/dev/null
cmake --build "$out" -j"${JOBS:-2}"
ls -l "$out/oneroom.wasm" "$out/oneroom.js" "$out/site-module/oneroom.wasm" "$out/site-module/oneroom.js"
