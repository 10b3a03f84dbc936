#!/usr/bin/env bash
# Builds the benchmarks, runs both on the offscreen platform and ends with a
# summary of their ratios.
#
# Usage: bench/run.sh [build directory]            (build/ by default)
# Rounds: STARTUP_ROUNDS (default 20), GETURL_ROUNDS (default 7).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

if [[ ! -f $build/build.ninja ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DVERIFY_BUILD_BENCH=ON
fi
ninja -C "$build" bench_startup bench_geturl

export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$build/bench/bench_startup" "${STARTUP_ROUNDS:-20}" | tee -a "$log"
echo
"$build/bench/bench_geturl" "${GETURL_ROUNDS:-7}" | tee -a "$log"

echo
echo "summary:"
grep -E ', ratio [0-9.]+ \(goal' "$log"
