#!/usr/bin/env bash
# Sets everything up, fuzzes the save loader briefly, then builds and runs every test: once optimised,
# once under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"
echo "== fuzz the save loader (fixed seed and run count, so a red run means the change, not luck)"
scripts/build.sh fuzz
fuzz_corpus="$(mktemp -d)"
trap 'rm -rf "$fuzz_corpus"' EXIT
# New inputs go to the scratch folder, a failing one to build/fuzz/; the log is shown only on failure.
if ! build/fuzz/fuzz/epochs_fuzz_save -seed=1 -runs=200000 -max_total_time=60 -dict=fuzz/save.dict -artifact_prefix=build/fuzz/ \
    "$fuzz_corpus" fuzz/corpus >build/fuzz/fuzz.log 2>&1; then
  tail -n 40 build/fuzz/fuzz.log
  exit 1
fi
for preset in release asan; do
  echo "== $preset build"
  scripts/build.sh "$preset"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
