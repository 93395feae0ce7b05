#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the game as a distribution ships it, from build/release: installs it into a scratch prefix,
# validates the desktop entry, the AppStream metadata, the icons and the manual page, plays a headless
# game with the installed program, starts the window from the desktop entry's command under a virtual
# display, and builds the Debian package and runs lintian on it. Ends with "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/.."
build=build/release
passed=0
failed=0
scratch="$(mktemp -d)"
cleanup() {
    [ -z "${window_pid:-}" ] || kill "$window_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

app_id="$(sed -n 's/^EPOCHS_APP_ID:STRING=//p' "$build/CMakeCache.txt")"
prefix="$scratch/usr"

# Runs a check; its output is shown only when it fails.
check() {
    local name="$1"
    shift
    if "$@" >"$scratch/check.log" 2>&1; then
        passed=$((passed + 1))
        echo "install: $name"
    else
        failed=$((failed + 1))
        echo "install: $name FAILED"
        tail -n 30 "$scratch/check.log"
    fi
}

installed() {
    cmake --install "$build" --prefix "$prefix"
}

desktop_entry() {
    desktop-file-validate "$prefix/share/applications/$app_id.desktop"
}

metainfo() {
    appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml"
}

# Every size a theme looks for, each PNG of its own size, and the SVG a whole document.
icons() {
    local side found
    for side in 16 22 24 32 48 64 128 256 512; do
        found="$(file -b "$prefix/share/icons/hicolor/${side}x${side}/apps/$app_id.png")"
        [[ "$found" == "PNG image data, $side x $side, 8-bit/color RGBA"* ]] || { echo "$side: $found"; return 1; }
    done
    grep -q '</svg>' "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
}

# groff's warnings (a bad request, a line that overflows) come on standard error.
manual_page() {
    local warnings
    warnings="$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$prefix/share/man/man6/epochs.6.gz" 2>&1 >"$scratch/man.txt")"
    [ -z "$warnings" ] || { echo "$warnings"; return 1; }
    grep -q 'epochs - lead a civilisation' "$scratch/man.txt"
}

# The installed program plays a game on its own, from its own prefix, away from the build folder.
headless_game() {
    local home="$scratch/home-headless"
    mkdir -p "$home"
    printf 'wait 2\ndrag 2 5 2 4\nsettle\n' >"$scratch/moves.txt"
    (cd "$scratch" && env -i HOME="$home" PATH=/usr/bin:/bin "$prefix/games/epochs" run --headless --seed 3 \
        --script moves.txt --dump dump.json) &&
        grep -q '"gameData"' "$scratch/dump.json" &&
        [[ "$("$prefix/games/epochs" --version)" =~ ^epochs\ [0-9] ]]
}

# The menu's command, as a desktop runs it: the window comes up with the application's class, shows
# its first frame, and closing it saves the game.
menu_entry() {
    local home="$scratch/home-window" command display window
    command="$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")"
    mkdir -p "$home"
    Xvfb -displayfd 1 -screen 0 800x900x24 -nolisten tcp >"$scratch/display" 2>/dev/null &
    local xvfb=$!
    for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
    display=":$(head -n 1 "$scratch/display")"
    env -i HOME="$home" DISPLAY="$display" PATH="$prefix/games:/usr/bin:/bin" SDL_AUDIODRIVER=dummy \
        $command >/dev/null 2>"$scratch/window.err" &
    window_pid=$!
    local log="$home/.local/state/epochs/epochs.log" ok=1
    for _ in $(seq 100); do grep -q 'First frame shown' "$log" 2>/dev/null && { ok=0; break; }; sleep 0.1; done
    window="$(DISPLAY="$display" xdotool search --classname "$app_id" 2>/dev/null | head -n 1)"
    [ -n "$window" ] || { echo "no window of class $app_id"; ok=1; }
    kill -TERM "$window_pid"
    wait "$window_pid" || ok=1
    window_pid=
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    [ -s "$home/.local/share/epochs/saveData.json" ] || { echo "no save after closing"; ok=1; }
    [ "$ok" -eq 0 ] || { cat "$scratch/window.err" "$log" 2>/dev/null; return 1; }
}

debian_package() {
    rm -f "$build"/epochs_*.deb
    (cd "$build" && cpack -G DEB >/dev/null) || return 1
    local deb
    deb="$(ls "$build"/epochs_*.deb)"
    # Read whole before matching: grep -q stops early, and under pipefail dpkg-deb's broken pipe fails.
    local control
    control="$(dpkg-deb --field "$deb" Depends)"
    [[ "$control" == *libsdl2* ]] || { echo "no dependencies found: $control"; return 1; }
    lintian --fail-on error --allow-root "$deb"
}

check "installs into a prefix" installed
check "desktop entry valid" desktop_entry
check "AppStream metadata valid" metainfo
check "icons at every size" icons
check "manual page renders without warnings" manual_page
check "installed program plays a headless game" headless_game
check "menu entry opens the window" menu_entry
check "Debian package passes lintian" debian_package

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
