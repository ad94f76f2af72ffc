#!/usr/bin/env bash
# Builds oneroom if needed and plays it: a window when there is a display,
# otherwise the headless demo. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target oneroom >/dev/null
exec build/oneroom "$@"
