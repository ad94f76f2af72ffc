#!/bin/sh
# A saved game in a folder and file the player cannot write: the next start
# reads it and continues from it, says once on stderr that progress cannot be
# saved, plays on (a save from the menu costs nothing), and leaves the file as
# it was. Root ignores file modes, so as root the second start runs as the
# unprivileged user nobody (setpriv); without setpriv the test says so and passes.
set -eu
oneroom=$1
home=$(mktemp -d)
work=$(mktemp -d)
trap 'chmod -R u+w "$home"; rm -rf "$home" "$work"' EXIT
prefs=$home/prefs.db

"$oneroom" --headless --quiet --prefs "$prefs" --script - >/dev/null <<'SCRIPT'
load room1
flag 5 on
call MovesWindow.Save
frames 1
prefs gd000 1
SCRIPT

player=""
if [ "$(id -u)" = 0 ]; then
    if ! command -v setpriv >/dev/null 2>&1; then
        echo "skipped: running as root, which ignores file modes, and setpriv is missing"
        exit 0
    fi
    player="setpriv --reuid=65534 --regid=65534 --clear-groups"
    # A checkout in a folder only root may enter (/root) is closed to nobody too.
    if ! $player test -x "$oneroom"; then
        echo "skipped: running as root, and the user nobody cannot run $oneroom from where it lies"
        exit 0
    fi
    chown -R 65534:65534 "$home"
fi
chmod 444 "$prefs"
chmod 555 "$home"
before=$(cksum <"$prefs")

$player "$oneroom" --headless --prefs "$prefs" --script - >"$work/out" 2>"$work/err" <<'SCRIPT' || {
boot
expect consent [0]
seconds 2
frames 1
expect scene "title"
seconds 1.1
tap ContinueButton
frames 1
expect flags [5]
seconds 2.05
expect scene "room1"
call MovesWindow.Save
frames 1
expect log []
SCRIPT
    cat "$work/err" >&2
    exit 1
}

lines=$(grep -c '^preferences: ' "$work/err" || true)
if [ "$lines" != 1 ] || ! grep -q "^preferences: $prefs .*progress cannot be saved" "$work/err"; then
    echo "wanted one line saying progress cannot be saved, got:" >&2
    cat "$work/err" >&2
    exit 1
fi
if [ "$(cksum <"$prefs")" != "$before" ] || [ -e "$prefs.damaged" ]; then
    echo "the preferences file was changed or moved" >&2
    exit 1
fi
