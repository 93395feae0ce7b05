#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets everything up, builds the web page and serves it on this machine until Ctrl-C.
# Usage: scripts/serve-web.sh [--lan] [PORT]   (--lan: also to phones on the same network)
set -euo pipefail
cd "$(dirname "$0")/.."
bind=127.0.0.1
if [ "${1:-}" = "--lan" ]; then
  bind=0.0.0.0
  shift
fi
port="${1:-8080}"
if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "serve-web: the port is a number from 1 to 65535, got '$port'" >&2
  exit 2
fi
scripts/setup.sh
scripts/build.sh web >/dev/null
echo "Epochs is at http://127.0.0.1:$port/"
if [ "$bind" = 0.0.0.0 ]; then
  for address in $(hostname -I 2>/dev/null); do echo "  from a phone on this network: http://$address:$port/"; done
else
  echo "  (to open it from a phone on the same network, run: scripts/serve-web.sh --lan $port)"
fi
exec python3 scripts/serve-site.py --port "$port" --bind "$bind" build/web/site
