#!/usr/bin/env bash
# Installs what playing needs (scripts/setup.sh), builds the game as players
# get it (the release preset, build-release/) and plays it: in a window when
# there is a display, otherwise the narrated demo. Extra arguments go to the
# program (build-release/oneroom --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake --preset release >/dev/null
# make prints "[ 42%] Building ..." lines; show the percentage, and errors as they come (stderr).
echo "building… (the first build takes a few minutes)"
show_progress() {
  local line
  while IFS= read -r line; do
    if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
      if [ -t 1 ]; then printf '\rbuilding… %3s%%' "${BASH_REMATCH[1]}"; fi
    fi
  done
  if [ -t 1 ]; then printf '\r'; fi
}
cmake --build --preset release --target oneroom -j "$(nproc)" | show_progress
echo "built build-release/oneroom"
exec build-release/oneroom "$@"
