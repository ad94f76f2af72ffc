#!/bin/sh
# Every example script in docs/scripted-player.md (the blocks marked
# "script") plays to exit code 0, so the page cannot go stale.
set -u
oneroom=$1
page=$(dirname "$0")/../../docs/scripted-player.md
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
awk -v dir="$dir" '
    /^```script$/ { n++; file = sprintf("%s/example%02d.script", dir, n); inside = 1; next }
    /^```/ && inside { inside = 0; close(file); next }
    inside { print > file }
' "$page"
count=$(ls "$dir" | wc -l)
[ "$count" -gt 0 ] || { echo "no example scripts found in $page" >&2; exit 1; }
failed=0
for script in "$dir"/*.script; do
    if ! "$oneroom" --headless --quiet --script "$script" >/dev/null 2>"$dir/err"; then
        failed=$((failed + 1))
        echo "docs/scripted-player.md, example $(basename "$script" .script | tr -dc 0-9): $(cat "$dir/err")" >&2
        sed 's/^/    /' "$script" >&2
    fi
done
[ "$failed" -eq 0 ] || { echo "$failed of $count examples fail" >&2; exit 1; }
