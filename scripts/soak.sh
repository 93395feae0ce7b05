#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The long checks behind the short fixed-seed ones in scripts/test.sh: a thousand kills of a game that
# saves, merges and restarts; every seed-corpus file played as a save under the sanitizers; and ten
# minutes of fuzzing for each of the save loader, the replay reader, the script parser and a short game
# on a fuzzed save. Run from anywhere: scripts/soak.sh [kills] [fuzz seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-1000}"
fuzz_seconds="${2:-600}"
scripts/setup.sh
CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-4}" scripts/build.sh asan >/dev/null
CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-4}" scripts/build.sh fuzz >/dev/null

echo "== $kills kills during saves, merges and restarts (sanitizer build)"
EPOCHS_SOAK_KILLS="$kills" build/asan/epochs_tests --gtest_filter='KillTest.*'

echo "== every corpus file as a save, played under the sanitizers"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
printf 'wait 2.5\ndrag 2 5 2 4\nwait 2\ndrag 0 0 1 0\nwait 2\n' >"$scratch/play.txt"
played=0
for file in fuzz/corpus/*; do
  rm -rf "$scratch/data" && mkdir "$scratch/data" && cp "$file" "$scratch/data/saveData.json"
  if ! build/asan/epochs run --headless --data-dir "$scratch/data" --script "$scratch/play.txt" >/dev/null 2>"$scratch/err"; then
    echo "fault with $file:"; cat "$scratch/err"; exit 1
  fi
  played=$((played + 1))
done
echo "$played files, no fault"

echo "== fuzz the save loader, the replay reader and the script parser for $fuzz_seconds s each"
mkdir -p "$scratch/corpus" "$scratch/replays" "$scratch/scripts" "$scratch/games"
build/fuzz/fuzz/epochs_fuzz_save -dict=fuzz/save.dict -max_total_time="$fuzz_seconds" -artifact_prefix=build/fuzz/ \
  "$scratch/corpus" fuzz/corpus
build/fuzz/fuzz/epochs_fuzz_replay -max_total_time="$fuzz_seconds" -artifact_prefix=build/fuzz/ \
  "$scratch/replays" fuzz/replays
build/fuzz/fuzz/epochs_fuzz_script -max_total_time="$fuzz_seconds" -artifact_prefix=build/fuzz/ \
  "$scratch/scripts" fuzz/scripts
echo "== a short game on a fuzzed save, for $fuzz_seconds s"
build/fuzz/fuzz/epochs_fuzz_game -dict=fuzz/save.dict -max_total_time="$fuzz_seconds" -artifact_prefix=build/fuzz/ \
  "$scratch/games" fuzz/corpus
echo "soak: all clean"
