#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The designer's measure of the balance: every rung of the bot's ladder (random, careless, casual,
# greedy, lookahead) over the same seeds (1-100 unless a count is given), on the release build, at most
# four games' processes at once. Reports go to build/balance/ (JSON, text and the first game's chart per
# policy); the first lines of each summary are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-100}"
scripts/build.sh release >/dev/null
mkdir -p build/balance
policies=(random careless casual greedy lookahead)
running=0
for policy in "${policies[@]}"; do
  build/release/epochs bot --seed 1 --games "$games" --policy "$policy" \
    --report "build/balance/$policy.json" >/dev/null 2>&1 &
  running=$((running + 1))
  if [ "$running" -ge 4 ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait
for policy in "${policies[@]}"; do
  head -n 5 "build/balance/$policy.txt"
done
