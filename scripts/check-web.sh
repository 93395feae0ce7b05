#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the web build against the native one: the engine and game tests under node, then every case of
# tests/platform/web/determinism/cases.txt over a table of seeds and frame rates, each run by both
# programs on a folder of its own; every dump and the save left behind must be equal byte for byte;
# then the page in headless Chromium (tests/platform/web/browser/*-test.js). Needs build/release
# (native) and build/web built. Prints one line per stage and ends with "N passed, N failed" for the
# cases, test suites and browser checks it ran.
set -uo pipefail
cd "$(dirname "$0")/.."
native=build/release/epochs
web=build/web/epochs.js
cases=tests/platform/web/determinism
passed=0
failed=0
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# A certificate bundle named in the environment but missing makes node warn on standard error, which is
# compared; nothing here talks to the network.
unset NODE_EXTRA_CA_CERTS

# Left out: what only a real operating system does to files (locks held by other processes, a file
# size limit, a symlink loop's error text); node's file system stands in for none of it.
os_only="DataFolderTest.AReadStopsAtItsLimitAndSaysWhyItGaveNothing:DataFolderTest.OneLockPerFolderUntilItsHolderLetsGo"
os_only+=":SaveSystemTest.AWriteThatFailsLeavesTheOldFileWholeAndTheGameGoingOn"
os_only+=":SaveSystemTest.AMendedOrRecoveredRecordIsOnDiskAtOnceAndKeptAsideOnlyOnce"
# Nor FIFOs, devices, sparse files, hard links and a full disk, which the game's files must survive.
os_only+=":FileAccessTest.OnlyARegularFileIsReadOrAppendedToAndNothingElseIsWaitedOn"
os_only+=":FileAccessTest.AReadIsBoundedBeforeAByteIsRead"
os_only+=":FileAccessTest.ANamedOutputIsWrittenOrItsFailureSaidNeverWaitedOn"
os_only+=":SaveSystemTest.ASaveTheGameMayNotReadIsLeftAloneAndNeverOverwritten"
os_only+=":ServiceSettingsTest.AFileThatIsNoSettingsIsNeverReadWholeNorWaitedOn"
os_only+=":SaveSystemTest.NoTemporaryFileIsLeftWhenTheSaveAndItsPreviousAreOneFileNorOnAFullDisk"
if node build/web/epochs_web_tests.js --gtest_filter="-$os_only" >"$scratch/unit.log" 2>&1; then
    count="$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\./\1/p' "$scratch/unit.log")"
    passed=$((passed + ${count:-0}))
    echo "web: engine and game tests under node: ${count:-0} passed"
else
    tail -n 40 "$scratch/unit.log"
    failed=$((failed + 1))
fi

# Plays one case with one program into a folder of its own; what it leaves there is compared.
play() {
    local program="$1" out="$2" position="$3" seed="$4" fps="$5"
    shift 5
    mkdir -p "$out/data"
    [ "$position" = "-" ] || cp "$cases/$position" "$out/data/saveData.json"
    local step=0
    for script in "$@"; do
        step=$((step + 1))
        # English whatever the machine's language: the two programs read the system's differently.
        $program run --headless --lang en --seed "$seed" --fps "$fps" --data-dir "$out/data" \
            --script "$cases/$script" --dump "$out/dump-$step.json" >/dev/null 2>"$out/stderr-$step.txt" ||
            echo "exit status $?" >>"$out/stderr-$step.txt"
    done
}

mismatches=()
while read -r name position scripts; do
    case "$name" in "" | "#"*) continue ;; esac
    for seed in 1 7 123456789; do
        for fps in 30 60 144; do
            run="$scratch/$name-$seed-$fps"
            # shellcheck disable=SC2086
            play "$native" "$run/native" "$position" "$seed" "$fps" $scripts
            # shellcheck disable=SC2086
            play "node $web" "$run/web" "$position" "$seed" "$fps" $scripts
            if diff -r "$run/native" "$run/web" >"$run.diff" 2>&1; then
                passed=$((passed + 1))
            else
                failed=$((failed + 1))
                mismatches+=("$name seed $seed at $fps fps: $(head -c 300 "$run.diff")")
            fi
        done
    done
done <"$cases/cases.txt"

for mismatch in "${mismatches[@]}"; do echo "web differs from native: $mismatch"; done
echo "web: native and web dumps compared: ${#mismatches[@]} differ"

# The page in a real browser, each test serving the site itself with scripts/serve-site.py on a free
# port of this machine only.
for test in tests/platform/web/browser/*-test.js; do
    name="$(basename "$test" .js)"
    if NODE_PATH=/usr/share/nodejs node "$test" build/web/site >"$scratch/$name.log" 2>&1; then
        count="$(tail -n 1 "$scratch/$name.log" | sed -nE 's/^([0-9]+) passed.*/\1/p')"
        passed=$((passed + ${count:-0}))
        echo "web: the page in Chromium, $name: ${count:-0} checks passed"
    else
        tail -n 30 "$scratch/$name.log"
        failed=$((failed + 1))
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
