#!/usr/bin/env bash
# Builds everything with the address and undefined-behaviour sanitizers and runs every test,
# without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
outils/dependances.sh
export QT_QPA_PLATFORM=offscreen
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan
