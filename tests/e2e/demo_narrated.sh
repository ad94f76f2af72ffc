#!/bin/sh
# Without a display the program plays its headless demo: told in plain lines
# (scene, view, what was tapped, what followed), or with --json as the
# scripted player's dumps, one JSON object a line.
set -eu
oneroom=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$oneroom" "$@" 2>"$dir/err"; }

nodisplay >"$dir/told"
for line in "scene gdpr (the consent screen)" "chose Japan in CountryList" "tapped NewGameButton" \
            "scene room1 (the room)" "room view 13" "sound effect 2"; do
    grep -qF "$line" "$dir/told" || { echo "the narration lacks: $line" >&2; cat "$dir/told" >&2; exit 1; }
done
if grep -q '^{' "$dir/told"; then echo "the narration printed a dump" >&2; exit 1; fi

nodisplay --json >"$dir/dumps"
test "$(grep -c '^{"ads":' "$dir/dumps")" -eq "$(grep -c '^dump' "$(dirname "$0")/../../assets/demo.script")" || {
    echo "--json should print one dump a dump line" >&2; cat "$dir/dumps" >&2; exit 1; }
if grep -q "tapped" "$dir/dumps"; then echo "--json narrated" >&2; exit 1; fi

# Narration reads the state without emptying what dump and expect read: a whole game's checks still hold.
"$oneroom" --headless --quiet --narrate --script "$(dirname "$0")/../scripts/walkthrough.script" >"$dir/walk" || {
    echo "the walkthrough fails when narrated" >&2; tail -5 "$dir/walk" >&2; exit 1; }
grep -qF "the game asked to quit" "$dir/walk" || grep -qF "scene ending1" "$dir/walk" || {
    echo "the narrated walkthrough never reached the ending" >&2; exit 1; }
