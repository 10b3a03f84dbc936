#!/usr/bin/env bash
# Sets up this machine, builds verify and runs the whole test suite headless.
# With --sanitize it builds and runs the suite with the sanitizers instead
# (scripts/test-sanitized.sh, into build-asan/).
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=0
for argument in "$@"; do
    case "$argument" in
        --sanitize) sanitize=1 ;;
        *) echo "usage: bash scripts/test.sh [--sanitize]" >&2; exit 2 ;;
    esac
done

bash scripts/setup.sh --tests
if [[ $sanitize -eq 1 ]]; then
    exec bash scripts/test-sanitized.sh
fi
bash scripts/build.sh

export QT_QPA_PLATFORM=offscreen
source scripts/browser-as-root.sh
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi

ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# Hostile input to the readers of what comes from outside, a short run.
bash scripts/fuzz.sh 10
