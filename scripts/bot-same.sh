#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whether a change to the bot left its choices alone: every rung of the bot's ladder plays the same
# seeds (1-50 unless a count is given) with two builds of the game, the given one and this tree's
# release build, and every game's replay and every report must be byte for byte the same. Five games of
# each rung at a person's pace too, whose waits and eager drags take other paths. At most four games'
# processes at once. Slow (a minute or two): not part of the test command.
#   scripts/bot-same.sh OLD-EPOCHS-BINARY [GAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
old="$(realpath "${1:?usage: scripts/bot-same.sh OLD-EPOCHS-BINARY [GAMES]}")"
games="${2:-50}"
new="$(realpath build/release/epochs)"
out="build/bot-same"
rm -rf "$out"
policies=(random careless casual greedy lookahead)
running=0
for side in old new; do
  binary="$old"
  [ "$side" = new ] && binary="$new"
  for policy in "${policies[@]}"; do
    for pace in fast human; do
      count="$games"
      [ "$pace" = human ] && count=5
      folder="$out/$side/$policy-$pace"
      mkdir -p "$folder"
      "$binary" bot --seed 1 --games "$count" --policy "$policy" --pace "$pace" \
        --report "$folder/report.json" --record "$folder/game.replay" >/dev/null 2>&1 &
      running=$((running + 1))
      if [ "$running" -ge 4 ]; then
        wait -n
        running=$((running - 1))
      fi
    done
  done
done
wait
if diff -r -q "$out/old" "$out/new"; then
  echo "same: $(find "$out/new" -name '*.replay' | wc -l) replays and their reports"
else
  echo "the bot chose differently (above)"
  exit 1
fi
