#!/usr/bin/env bash
# Plays every way through the room (build/tools/solver/oneroom_solver) and
# writes its report into docs/solver.md, between the solver report markers.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default --target oneroom_solver >/dev/null
report=$(mktemp)
trap 'rm -f "$report"' EXIT
build/tools/solver/oneroom_solver --report "$report" >/dev/null
python3 - "$report" <<'PY'
import re, sys
report = open(sys.argv[1], encoding="utf-8").read().rstrip("\n")
readme = open("docs/solver.md", encoding="utf-8").read()
start, end = "<!-- solver report: scripts/solver_report.sh writes it -->", "<!-- end of solver report -->"
if start not in readme or end not in readme:
    sys.exit("solver_report: docs/solver.md has no solver report markers")
before, rest = readme.split(start, 1)
after = rest.split(end, 1)[1]
open("docs/solver.md", "w", encoding="utf-8").write(before + start + "\n" + report + "\n" + end + after)
print("docs/solver.md: solver report written")
PY
