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
# Told as a player meets it: names from the room's level data, adverts as they show, an item taken and used.
for line in "the consent screen (scene gdpr)" "chose Japan in CountryList" "tapped “New Game”" \
            "a test banner advert shows at the top" "the room (scene room1)" "tapped the covers" \
            "view 19: The bed, uncovered" "took the screwdriver" "selected the screwdriver" "used the screwdriver" \
            "view 24: Cabinet open: a torch" "took the UV torch" "To play for real, run $oneroom"; do
    grep -qF "$line" "$dir/told" || { echo "the narration lacks: $line" >&2; cat "$dir/told" >&2; exit 1; }
done
# No internal ids: object names, flag numbers, sound numbers.
if grep -E "tapped V[0-9]{3}|F[0-9]+ (set|cleared)|sound effect|item [0-9]" "$dir/told" >&2; then
    echo "the narration speaks in ids" >&2; exit 1; fi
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
