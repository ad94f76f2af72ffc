#!/usr/bin/env bash
# Every test, in three builds: the normal one, the release build players get,
# and one under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
for preset in default release asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== $preset tests"
  ctest --preset "$preset"
done
# A short fuzzing run of every target (scripts/fuzz.sh; the long runs are in the README).
echo "== fuzz"
scripts/fuzz.sh all 20
