#!/bin/sh
# Plays every tests/scripts/*.script in the browser module under Node and in
# the native program, and fails unless each gives the same standard output and
# exit code. Usage: scripts/web_test.sh [NATIVE_BINARY [WEB_BUILD_DIR]]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
native=${1:-$root/build/oneroom}
web=${2:-$root/build-web}/oneroom.js
[ -x "$native" ] || { echo "web_test: no native program at $native (cmake --build --preset default)" >&2; exit 1; }
[ -f "$web" ] || { echo "web_test: no browser module at $web (scripts/web_build.sh)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$root"
failed=0
count=0
for script in tests/scripts/*.script; do
    count=$((count + 1))
    "$native" --headless --script "$script" --quiet --assets "$root/assets" >"$tmp/native" 2>/dev/null
    native_rc=$?
    # This Emscripten fetches its wasm when Node offers fetch (Node 20 does), which fails on a path; off, it reads the file.
    node --no-experimental-fetch "$web" --headless --script "$script" --quiet --assets "$root/assets" >"$tmp/web" 2>"$tmp/web.err"
    web_rc=$?
    if [ "$native_rc" != "$web_rc" ] || ! cmp -s "$tmp/native" "$tmp/web"; then
        failed=$((failed + 1))
        echo "DIFFERS $script: exit native $native_rc, web $web_rc"
        diff "$tmp/native" "$tmp/web" | head -5
        head -3 "$tmp/web.err"
    fi
done
echo "web_test: $((count - failed)) of $count scripts play the same in the browser module as natively"
[ "$failed" = 0 ]
