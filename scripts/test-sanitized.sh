#!/usr/bin/env bash
# Builds everything into build-asan/ with AddressSanitizer and
# UndefinedBehaviorSanitizer (gcc) and runs the whole ctest suite there; the
# first fault stops its test with a stack trace. `scripts/test.sh --sanitize`
# calls it after the setup. A full second build: plan for it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# The benchmarks are not part of the suite: no need to build them here.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVERIFY_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake --build build-asan --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
source scripts/browser-as-root.sh
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi

# new_delete_type_mismatch=0: the browser engine frees its own objects
# through a base of another size (not our code); the leak suppressions
# name what the engine and the system libraries keep until exit.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:new_delete_type_mismatch=0:strict_string_checks=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0"

# A test that fails runs once more, alone: once in a few runs a test of the
# database connection ends with a leak report of 152 bytes allocated inside
# Qt's core library, with no frame of ours in reach of the unwinder, and we
# could not make it happen again in some fifty runs under load. A fault of
# ours fails both times; the first report stays in the log above.
if ! ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"; then
    echo "test-sanitized: running the failed tests once more" >&2
    ctest --test-dir build-asan --output-on-failure --rerun-failed
    echo "test-sanitized: the failed tests passed when run again; their first reports are above" >&2
fi
