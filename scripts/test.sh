#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up, fuzzes the file readers and a short game briefly, then builds and runs every test: once optimised,
# once under the sanitizers; checks the installed game and its Debian package; checks the web build.
# Each stage prints one line unless it fails; the last line sums the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"
passed=0
failed=0
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

summary() {
  echo "$passed passed, $failed failed"
}

echo "== fuzz the save loader, the replay reader, the script parser and a short game on a fuzzed save"
echo "   (fixed seed and run count, so a red run means the change, not luck)"
scripts/build.sh fuzz >"$logs/fuzz-build.log" 2>&1 || { tail -n 40 "$logs/fuzz-build.log"; failed=$((failed + 1)); summary; exit 1; }
# fuzz TARGET RUNS SEED-CORPUS [OPTIONS]: new inputs go to a scratch folder, a failing one to build/fuzz/;
# the log is shown only on failure.
fuzz() {
  local target="$1" runs="$2" seeds="$3"
  shift 3
  mkdir -p "$logs/corpus-$target"
  if build/fuzz/fuzz/"$target" -seed=1 -runs="$runs" -max_total_time=120 -artifact_prefix=build/fuzz/ "$@" \
      "$logs/corpus-$target" "$seeds" >"build/fuzz/$target.log" 2>&1; then
    passed=$((passed + 1))
    echo "$target: $runs inputs, no fault"
  else
    tail -n 40 "build/fuzz/$target.log"
    failed=$((failed + 1))
    summary
    exit 1
  fi
}
fuzz epochs_fuzz_save 200000 fuzz/corpus -dict=fuzz/save.dict
fuzz epochs_fuzz_replay 100000 fuzz/replays
fuzz epochs_fuzz_script 100000 fuzz/scripts
fuzz epochs_fuzz_game 200 fuzz/corpus -dict=fuzz/save.dict

status=0
for preset in release asan; do
  echo "== $preset build and tests"
  if ! scripts/build.sh "$preset" >"$logs/$preset-build.log" 2>&1; then
    tail -n 60 "$logs/$preset-build.log"
    failed=$((failed + 1))
    status=1
    continue
  fi
  ctest_status=0
  ctest --preset "$preset" -j "$jobs" >"$logs/$preset-tests.log" 2>&1 || ctest_status=$?
  line="$(grep -E '^[0-9]+% tests passed' "$logs/$preset-tests.log" | tail -n 1 || true)"
  if [ -z "$line" ]; then
    tail -n 60 "$logs/$preset-tests.log"
    failed=$((failed + 1))
    status=1
    continue
  fi
  stage_failed="$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")"
  stage_total="$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")"
  passed=$((passed + stage_total - stage_failed))
  failed=$((failed + stage_failed))
  echo "$preset: $line"
  if [ "$ctest_status" -ne 0 ] || [ "$stage_failed" -ne 0 ]; then
    sed -n '/The following tests FAILED/,$p' "$logs/$preset-tests.log"
    grep -B2 -A30 -E '\*\*\*Failed|\*\*\*Exception|\(Failed\)' "$logs/$preset-tests.log" | head -n 200 || true
    status=1
  fi
done

echo "== the installed game: desktop entry, metadata, icons, manual page, menu entry, Debian package"
if [ ! -x build/release/epochs ]; then
  echo "install: no release build to install"
  failed=$((failed + 1))
  status=1
else
  install_status=0
  scripts/check-install.sh >"$logs/install-check.log" 2>&1 || install_status=$?
  line="$(tail -n 1 "$logs/install-check.log")"
  if [[ "$line" =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
    passed=$((passed + BASH_REMATCH[1]))
    failed=$((failed + BASH_REMATCH[2]))
    if [ "$install_status" -eq 0 ]; then
      echo "install: $line"
    else
      grep -v -x -F "$line" "$logs/install-check.log"
    fi
  else
    tail -n 40 "$logs/install-check.log"
    failed=$((failed + 1))
  fi
  [ "$install_status" -eq 0 ] || status=1
fi

echo "== web build, its tests under node, and its games against the native ones"
if ! scripts/build.sh web >"$logs/web-build.log" 2>&1; then
  tail -n 60 "$logs/web-build.log"
  failed=$((failed + 1))
  status=1
elif [ ! -x build/release/epochs ]; then
  echo "web: no native build to compare with"
  failed=$((failed + 1))
  status=1
else
  web_status=0
  scripts/check-web.sh >"$logs/web-check.log" 2>&1 || web_status=$?
  line="$(tail -n 1 "$logs/web-check.log")"
  if [[ "$line" =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
    passed=$((passed + BASH_REMATCH[1]))
    failed=$((failed + BASH_REMATCH[2]))
    grep -v -x -F "$line" "$logs/web-check.log"
  else
    tail -n 40 "$logs/web-check.log"
    failed=$((failed + 1))
  fi
  [ "$web_status" -eq 0 ] || status=1
fi

summary
exit "$status"
