#!/usr/bin/env bash
# Fuzzes one target (or every one) with libFuzzer under the address and
# undefined-behaviour sanitizers, in a build of its own (build-fuzz/, clang).
#   scripts/fuzz.sh TARGET [SECONDS | -runs=N] [more libFuzzer options]
#   scripts/fuzz.sh all 20              # the short run the test command makes
#   scripts/fuzz.sh scene_check -runs=10000000
# Targets: scene_check scene_load script settings prefs rules hints. The committed seeds
# (fuzz/corpus/TARGET) and past crash inputs (fuzz/regression/TARGET) are read
# first; what the run learns goes to build-fuzz/corpus/TARGET, a crash to
# build-fuzz/artifacts/. FUZZ_CORES="taskset -c 0" pins a long run to one core;
# FUZZ_LOG=FILE keeps libFuzzer's log elsewhere than build-fuzz/TARGET.log.
# A long run on several cores: scripts/fuzz.sh TARGET 1800 -fork=2
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(scene_check scene_load script settings prefs rules hints)
[ $# -ge 1 ] || { echo "usage: scripts/fuzz.sh TARGET|all [SECONDS|-runs=N] [libFuzzer options]" >&2; exit 2; }
target=$1
shift
budget=(-max_total_time=20)
if [ $# -ge 1 ]; then
  case $1 in
    -*) budget=() ;;
    *[!0-9]*) echo "fuzz: '$1' is neither SECONDS nor a libFuzzer option" >&2; exit 2 ;;
    *) budget=(-max_total_time="$1"); shift ;;
  esac
fi
if [ "$target" = all ]; then
  for t in "${targets[@]}"; do "$0" "$t" "${budget[@]}" "$@"; done
  exit 0
fi
case " ${targets[*]} " in *" $target "*) ;; *) echo "fuzz: no target '$target' (${targets[*]})" >&2; exit 2 ;; esac

# std::source_location needs clang 15 or later.
cxx=
for c in clang++-16 clang++-15 clang++; do command -v "$c" >/dev/null && { cxx=$c; break; }; done
[ -n "$cxx" ] || { echo "fuzz: clang++ is missing (scripts/setup.sh installs it)" >&2; exit 1; }
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  # No window player: SDL adds nothing the targets reach.
  cmake -S . -B build-fuzz -DONEROOM_FUZZ=ON -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DONEROOM_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON >/dev/null
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ ${#launcher[@]} -eq 0 ] || cmake -S . -B build-fuzz "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j2 --target "fuzz_$target" >/dev/null

work=build-fuzz/corpus/$target
log=${FUZZ_LOG:-build-fuzz/$target.log}
mkdir -p "$work" build-fuzz/artifacts
kind=${target%_*}  # scene_check and scene_load share the scene seeds and dictionary
seeds=(fuzz/corpus/"$kind")
[ -d fuzz/regression/"$target" ] && seeds+=(fuzz/regression/"$target")
# Crash reports name functions and lines.
symbolizer=$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)
[ -z "$symbolizer" ] || export ASAN_SYMBOLIZER_PATH=$symbolizer
echo "== fuzz $target ${budget[*]} $*"
# shellcheck disable=SC2086
${FUZZ_CORES:-} build-fuzz/fuzz/fuzz_"$target" "$work" "${seeds[@]}" -dict=fuzz/dict/"$kind".dict \
  -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/artifacts/"$target"- "${budget[@]}" "$@" 2>"$log" ||
  { tail -n 60 "$log" >&2; exit 1; }
# One process prints its totals; -fork=N prints a line a job, the last with the running total.
grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|Done)' "$log" || grep -E '^#[0-9]+:' "$log" | tail -n 1 || true
