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

# The localStorage store: a save survives the next run, and an entry that cannot be read is kept aside.
store="$tmp/storage.json"
play_stored() {  # LINES...: one run of a script of these lines on the stored localStorage
    printf '%s\n' "load services" "$@" >"$tmp/stored.script"
    LS_FILE=$store node --no-experimental-fetch "$root/platform/web/test/with_local_storage.cjs" "$web" \
        --script "$tmp/stored.script" --prefs oneroom.test --assets "$root/assets" --quiet ||
        { failed=$((failed + 1)); echo "FAILED localStorage run: $*"; }
}
stored_is() {  # EXPECTED JSON of the whole localStorage
    if [ "$(cat "$store")" != "$1" ]; then
        failed=$((failed + 1))
        echo "DIFFERS localStorage: $(head -c 300 "$store"), expected $1"
    fi
}
play_stored "prefs savedgame 7" "frames 1"; stored_is '{"oneroom.test":"{\"savedgame\":7}"}'
play_stored "prefs other 3"; stored_is '{"oneroom.test":"{\"other\":3,\"savedgame\":7}"}'
echo '{"oneroom.test":"{broken"}' >"$store"
play_stored "prefs other 3"; stored_is '{"oneroom.test":"{\"other\":3}","oneroom.test.unreadable":"{broken"}'
echo '{"oneroom.test":"[1,2]"}' >"$store"
play_stored "frames 1"; stored_is '{"oneroom.test":"[1,2]","oneroom.test.unreadable":"[1,2]"}'
# The consent answers have an entry of their own (the older single entry is split at the first
# commit); a value that is not an integer reads as missing; a progress entry that cannot be read
# leaves the consent entry standing.
echo '{"oneroom.test":"{\"flag001\":1,\"gd000\":1}"}' >"$store"
play_stored "frames 1"; stored_is '{"oneroom.test":"{\"flag001\":1}","oneroom.test.consent":"{\"gd000\":1}"}'
echo '{"oneroom.test":"{\"flag001\":\"yes\",\"flag002\":1}","oneroom.test.consent":"{\"gd000\":1}"}' >"$store"
play_stored "prefs flag003 1"
stored_is '{"oneroom.test":"{\"flag002\":1,\"flag003\":1}","oneroom.test.consent":"{\"gd000\":1}"}'
# A value nested far deeper than any reader recurses, and one beyond a 64-bit signed integer.
python3 -c 'import json; print(json.dumps({"oneroom.test": "{\"flag001\":" + "[" * 100000 + "]" * 100000 + ",\"flag002\":18446744073709551615,\"flag003\":1}"}))' >"$store"
play_stored "prefs flag004 1"
stored_is '{"oneroom.test":"{\"flag003\":1,\"flag004\":1}"}'
echo '{"oneroom.test":"{broken","oneroom.test.consent":"{\"gd000\":1}"}' >"$store"
play_stored "prefs flag001 1"
stored_is '{"oneroom.test":"{\"flag001\":1}","oneroom.test.consent":"{\"gd000\":1}","oneroom.test.unreadable":"{broken"}'
[ "$failed" = 0 ] && echo "web_test: the localStorage store keeps saves, keeps consent apart, and sets aside only what it cannot read"
[ "$failed" = 0 ]
