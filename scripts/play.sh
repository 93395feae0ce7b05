#!/usr/bin/env bash
# Sets everything up, builds the game alone (not its tests or benchmarks) and plays it in a window.
# Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target epochs
exec build/release/epochs "$@"
