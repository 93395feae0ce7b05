#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the README's pictures again from the positions in docs/positions, through the renderer the
# window uses. Run it after a change to what the player sees, and look at every picture it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target epochs >/dev/null
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# shot NAME POSITION SCRIPT: plays SCRIPT on a fresh copy of POSITION (none: a first start), then
# draws docs/screenshot-NAME.png (NAME "" is the README's main picture).
shot() {
  local name="$1" position="$2" script="$3" folder="$scratch/$1-folder" file
  file="docs/screenshot${name:+-$name}.png"
  mkdir -p "$folder"
  if [ -n "$position" ]; then cp "docs/positions/$position.json" "$folder/saveData.json"; fi
  printf '%s\nscreenshot %s\n' "$script" "$file" |
    build/release/epochs run --headless --lang en --seed 7 --data-dir "$folder" --script -
  echo "$file"
}

# The era bar refreshes a second into the game scene, which opens two seconds after start.
shot "" game 'wait 4'
shot start "" 'frames 40'
shot levels levels 'wait 4'
shot technologies panel $'wait 4\ndrag 0 7 0 6\nwait 3'
shot restart game $'wait 4\nclick RestartMenu\nwait 1'
shot lost lose $'wait 4\ndrag 0 7 1 7\nwait 3'
shot lesson "" 'wait 3.2'
shot hint panel $'wait 4\ndrag 0 7 0 6\nwait 3\nclick Carts\nwait 3.25'
