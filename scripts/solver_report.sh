#!/usr/bin/env bash
# Plays every way through the room (build/tools/solver/oneroom_solver) and
# prints its report. --write puts it into docs/solver.md instead, between the
# solver report markers. It configures and builds what it needs (default preset).
#   scripts/solver_report.sh [--write]
set -euo pipefail
cd "$(dirname "$0")/.."
write=false
case "${1:-}" in
  "") ;;
  --write) write=true ;;
  *) echo "usage: scripts/solver_report.sh [--write]" >&2; exit 2 ;;
esac
[ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target oneroom_solver -j "$(nproc)" >/dev/null
report=$(mktemp)
trap 'rm -f "$report"' EXIT
build/tools/solver/oneroom_solver --report "$report" >/dev/null
if ! $write; then
  cat "$report"
  exit 0
fi
python3 - "$report" <<'PY'
import sys
report = open(sys.argv[1], encoding="utf-8").read().rstrip("\n")
page = open("docs/solver.md", encoding="utf-8").read()
start, end = "<!-- solver report: scripts/solver_report.sh --write writes it -->", "<!-- end of solver report -->"
if start not in page or end not in page:
    sys.exit("solver_report: docs/solver.md has no solver report markers")
before, rest = page.split(start, 1)
after = rest.split(end, 1)[1]
open("docs/solver.md", "w", encoding="utf-8").write(before + start + "\n" + report + "\n" + end + after)
print("docs/solver.md: solver report written")
PY
