#!/bin/sh
# --headless without --script has nothing to play: one usage line, exit 2,
# and the player's save is neither made nor read.
set -u
oneroom=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
XDG_DATA_HOME=$dir/data HOME=$dir timeout 10 "$oneroom" --headless >"$dir/out" 2>"$dir/err"
rc=$?
[ "$rc" -eq 2 ] || { echo "exit $rc, wanted 2" >&2; cat "$dir/err" >&2; exit 1; }
[ "$(wc -l <"$dir/err")" -eq 1 ] && grep -q "^usage: oneroom --headless --script FILE" "$dir/err" || {
    echo "wanted one usage line on stderr, got:" >&2; cat "$dir/err" >&2; exit 1; }
[ ! -s "$dir/out" ] || { echo "printed on stdout:" >&2; cat "$dir/out" >&2; exit 1; }
[ ! -e "$dir/data" ] || { echo "a save was made:" >&2; find "$dir/data" >&2; exit 1; }
