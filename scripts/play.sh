#!/usr/bin/env bash
# Sets everything up, builds the game and plays it in a window. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
exec build/release/epochs "$@"
