#!/bin/sh
# The whole game in two sittings, only by taps on what is on the screen:
# from the first start through the consent screen and a new game, the
# walkthrough up to the exit hall and a save from the menu; then a new
# process on the same preferences file continues, finds the game where it
# was saved and plays on to the ending and back to the title.
set -eu
oneroom=$1
walk=$(cd "$(dirname "$0")/../scripts" && pwd)/walkthrough.script
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefs=$work/prefs.db

# The save is made where the walkthrough has just entered the exit hall: a
# continue opens the room there again (the latest entry the flags record).
at=$(grep -n '^expect view 160$' "$walk" | cut -d: -f1)
[ -n "$at" ] || { echo "walkthrough: no entry to the exit hall to save at" >&2; exit 1; }

{
    cat <<'SCRIPT'
boot
seconds 2.05
expect scene "gdpr"
tap ConfirmButton
frames 1
seconds 3.05
expect scene "title"
seconds 1.1
tap NewGameButton
frames 1
seconds 2.05
expect scene "room1"
SCRIPT
    # The walkthrough itself, but for its own way into the room.
    head -n "$at" "$walk" | grep -v '^load room1$'
    cat <<'SCRIPT'
tap MenuButton
seconds 0.85
dump
tap MenuSaveButton
frames 1
expect sounds [0]
tap MenuwindowCloseButton
seconds 0.85
dump
SCRIPT
} >"$work/first.script"

"$oneroom" --headless --quiet --prefs "$prefs" --script "$work/first.script" >"$work/first.out"
saved=$(tail -n 1 "$work/first.out" | sed 's/.*"flags":\(\[[^]]*\]\).*/\1/')

{
    cat <<SCRIPT
boot
seconds 2
expect fades [{"scene": "title", "interval": 0}]
frames 1
expect scene "title"
seconds 1.1
tap ContinueButton
frames 1
seconds 2.05
expect scene "room1"
expect view 160
expect closeup null
expect flags $saved
watch ImageDel.Kesi5 ImageDel.Kesi11 IconShowDel.Item3
dump
SCRIPT
    tail -n "+$((at + 1))" "$walk"
    cat <<'SCRIPT'
seconds 6.1
dump
tap EndingTitleButton
frames 1
expect fades [{"scene": "title", "interval": 3}]
seconds 3.05
expect scene "title"
expect log []
SCRIPT
} >"$work/second.script"

"$oneroom" --headless --quiet --prefs "$prefs" --script "$work/second.script" >/dev/null
