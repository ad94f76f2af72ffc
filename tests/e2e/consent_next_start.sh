#!/bin/sh
# The consent answers across app starts, each start a new process over one
# preferences file: refusing and quitting saves nothing, so the next start
# shows the consent screen again with Andorra chosen; confirming a country
# outside the area is saved, so the start after that goes to the title.
set -eu
oneroom=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

start() {
    "$oneroom" --headless --quiet --prefs "$dir/prefs.db" --script - || {
        echo "start $1 failed" >&2
        exit 1
    }
}

start 1 <<'SCRIPT'
boot
seconds 2.1
choose Example.CountryList 74
tap ConfirmButton
frames 1
tap ConsentDisagreeButton
frames 1
tap QuitYesButton
frames 1
expect quit true
SCRIPT

start 2 <<'SCRIPT'
boot
expect consent []
seconds 2.1
expect scene "gdpr"
watch Example.CountryName gdprSystem.KUNI
expect watch/Example.CountryName/text " Andorra, AD"
expect watch/gdprSystem.KUNI/text " Andorra"
choose Example.CountryList 113
tap ConfirmButton
frames 1
seconds 3.1
expect scene "title"
SCRIPT

start 3 <<'SCRIPT'
boot
expect consent [0]
seconds 2.1
expect scene "title"
SCRIPT
