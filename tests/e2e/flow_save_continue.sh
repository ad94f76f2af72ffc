#!/bin/sh
# Save in one run of the game and continue in the next: progress and consent
# answers reach the preferences file and come back in a new process, and
# what was played after the save does not.
set -eu
oneroom=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefs=$work/prefs.db

cat >"$work/first.script" <<'SCRIPT'
boot
seconds 2.05
expect scene "gdpr"
choose gdprSystem.CountryList 113
tap ConfirmButton
frames 1
seconds 3.05
expect scene "title"
seconds 1.1
tap NewGameButton
frames 1
seconds 2.05
expect scene "room1"
tap storywindowCloseButton
frames 1
tap HowtoCloseButton
seconds 0.85
flag 5 on
flag 255 on
tap MenuButton
seconds 0.85
dump
tap MenuSaveButton
frames 1
expect sounds [0]
flag 6 on
SCRIPT

cat >"$work/second.script" <<'SCRIPT'
boot
expect consent [0]
seconds 2
expect fades [{"scene": "title", "interval": 0}]
frames 1
expect scene "title"
seconds 1.1
tap ContinueButton
frames 1
expect flags [5, 157, 158, 255]
seconds 2.05
expect scene "room1"
watch MovesWindow.Howto MovesWindow.storywindow
expect watch/MovesWindow.Howto/pos [-3000, 0, 0]
expect watch/MovesWindow.storywindow/pos [-7500, 0, 0]
SCRIPT

"$oneroom" --headless --quiet --prefs "$prefs" --script "$work/first.script" >/dev/null
"$oneroom" --headless --quiet --prefs "$prefs" --script "$work/second.script" >/dev/null
