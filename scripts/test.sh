#!/usr/bin/env bash
# Every test, in three builds: the normal one, the release build players get,
# and one under the address and undefined-behaviour sanitizers; then the
# browser site and a short fuzzing run. Each part runs even when one before
# it failed; the last line counts them all: "test: N passed, N failed in T on N cores".
# JOBS=N sets the parallelism (default: every core, nproc).
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --dev || exit 1
jobs=${JOBS:-$(nproc)}
passed=0 failed=0 failures=()

# One part of the run: its name, then its command. A part counts once, unless it is ctest's.
part() {
  local name=$1
  shift
  echo "== $name"
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    failures+=("$name")
  fi
}

# ctest's tests count one each; its summary line ("… 0 tests failed out of 430") says how many.
tests_of() {
  local preset=$1 log
  log=$(mktemp)
  ctest --preset "$preset" -j "$jobs" | tee "$log"
  local rc=${PIPESTATUS[0]}
  local line total bad
  line=$(grep -E 'tests failed out of [0-9]+' "$log" | tail -n1)
  rm -f "$log"
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
  if [ -z "$line" ]; then
    failed=$((failed + 1))
    failures+=("$preset tests")
    return
  fi
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  if [ "$bad" -gt 0 ]; then
    failures+=("$preset tests ($bad)")
  elif [ "$rc" -ne 0 ]; then
    failed=$((failed + 1))
    failures+=("$preset ctest (exit $rc)")
  fi
}

build() { cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$jobs"; }

for preset in default release asan; do
  if part "$preset build" build "$preset"; then
    echo "== $preset tests"
    tests_of "$preset"
  else
    failures+=("$preset tests (not run)")
  fi
done

# The browser build: the module plays every script as natively does, and the site
# is played by touch in Chromium, WebKit and Gecko (tests/e2e/web).
if part "web site" scripts/web_site.sh; then
  part "web scripts" scripts/web_test.sh build/oneroom
  part "web units" node --test tests/web/
  part "web site by touch" sh -c 'cd tests/e2e/web && node site_test.mjs'
  part "web storage by touch" sh -c 'cd tests/e2e/web && node storage_test.mjs'
  part "web site in WebKit and Gecko" sh -c 'cd tests/e2e/web && node engines_test.mjs'
fi

# A short fuzzing run of every target (scripts/fuzz.sh; the long runs are in docs/hardening.md).
part "fuzz" scripts/fuzz.sh all 20

summary="test: $passed passed, $failed failed in $((SECONDS / 60)) min $((SECONDS % 60)) s on $jobs cores"
if [ ${#failures[@]} -gt 0 ]; then
  summary+=" ($(printf '%s, ' "${failures[@]}" | sed 's/, $//'))"
fi
echo "$summary"
[ "$failed" -eq 0 ]
