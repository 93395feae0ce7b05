#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and playing need, builds the game alone (not its tests or benchmarks) and
# plays it in a window. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh play
cmake --preset play >/dev/null
cmake --build --preset play
exec build/release/epochs "$@"
