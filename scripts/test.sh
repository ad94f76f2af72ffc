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

# The browser build: the module plays every script as natively does, and the site
# is played by touch in headless Chromium (tests/e2e/web).
echo "== web build and tests"
scripts/web_site.sh
scripts/web_test.sh build/oneroom
node --test tests/web/
(cd tests/e2e/web && { [ -d node_modules ] || npm ci --no-audit --no-fund; } && node site_test.mjs)

# A short fuzzing run of every target (scripts/fuzz.sh; the long runs are in the README).
echo "== fuzz"
scripts/fuzz.sh all 20
