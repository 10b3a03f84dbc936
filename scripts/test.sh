#!/usr/bin/env bash
# Sets up this machine, builds verify and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh --tests
bash scripts/build.sh

export QT_QPA_PLATFORM=offscreen
source scripts/browser-as-root.sh
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi

ctest --test-dir build --output-on-failure --parallel "$(nproc)"
