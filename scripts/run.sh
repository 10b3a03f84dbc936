#!/usr/bin/env bash
# Sets up this machine, builds verify and starts it on the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh verify

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    cat >&2 <<'MSG'
verify is built (build/src/verify), but there is no display to show it on:
neither DISPLAY nor WAYLAND_DISPLAY is set. Run this command again from a
terminal inside a desktop session on the workstation you want to check, or
check it from here without a window: build/src/verify --report
MSG
    exit 2
fi

source scripts/browser-as-root.sh
exec build/src/verify
