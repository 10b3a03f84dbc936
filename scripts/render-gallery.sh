#!/usr/bin/env bash
# Renders the pictures of docs/gallery.md again: every product sample window
# as it opens from the Forms menu, and every product user control alone.
# Sets up and builds first, like the run command; needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh render_samples
QT_QPA_PLATFORM=offscreen build/tools/render_samples docs/gallery
