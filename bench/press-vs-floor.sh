#!/usr/bin/env bash
# The real program's Generate of 999 x 999 pressed from outside under Xvfb, click to last frame,
# against the floor (bench/press_vs_floor.py). Usage: bench/press-vs-floor.sh BUILD_DIR
# (RUNS=N presses each, default 15)
set -euo pipefail
exec python3 "$(cd "$(dirname "$0")" && pwd)/press_vs_floor.py" "${1:?usage: bench/press-vs-floor.sh BUILD_DIR}"
