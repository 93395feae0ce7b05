#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The designer's measure of the balance: the greedy and the random bot over 50 seeds each, on the
# release build. Reports go to build/balance/ (JSON, text and the first game's chart per policy).
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-50}"
scripts/build.sh release >/dev/null
mkdir -p build/balance
for policy in greedy random; do
  build/release/epochs bot --seed 1 --games "$games" --policy "$policy" \
    --report "build/balance/$policy.json" >/dev/null 2>&1
  head -n 2 "build/balance/$policy.txt"
done
