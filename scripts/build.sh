#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds one preset (release by default).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
if [ "$preset" = web ]; then
  # emscripten's optimising link runs node scripts that need Debian's acorn.
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
