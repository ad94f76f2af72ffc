#!/bin/sh
# Withdrawing the advertising agreement from the title lasts across starts,
# each start a new process over one preferences file: agreed on the first
# start; on the second, refused from the title's privacy area and quit; the
# third start asks again, as on the very first.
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
choose Example.CountryList 56
tap ConfirmButton
frames 1
tap ConsentAgreeButton
frames 1
expect consent [0, 1]
SCRIPT

start 2 <<'SCRIPT'
boot
expect consent [0, 1]
seconds 2.05
frames 1
seconds 1.1
expect scene "title"
tap AdChoiceButton
seconds 2.1
expect scene "gdpr"
choose Example.CountryList 56
tap ConfirmButton
frames 1
tap ConsentDisagreeButton
frames 1
tap QuitYesButton
frames 1
expect quit true
SCRIPT

start 3 <<'SCRIPT'
boot
expect consent []
seconds 2.1
expect scene "gdpr"
SCRIPT
