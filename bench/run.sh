#!/usr/bin/env bash
# Builds the benchmarks, runs them on the offscreen platform and ends with a
# summary of their ratios and the "Load URL" times. The database benchmark
# gets a MariaDB server of its own on loopback, stopped again at the end.
# Then start-up, "Get URL" and the forms run again under callgrind, one
# measured round each, and compare the instructions executed in the same
# steps (steady where times are not, on a loaded machine); INSTRUCTIONS=0
# leaves that out.
#
# Usage: bench/run.sh [build directory]            (build/ by default)
# Rounds: STARTUP_ROUNDS (default 20), GETURL_ROUNDS (default 15),
#         LOADURL_ROUNDS (default 5), ODBC_ROUNDS (default 20),
#         FORMS_ROUNDS (default 25), REPORT_ROUNDS (default 7),
#         SUMMARY_ROUNDS (default 5).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}

if [[ ! -f $build/build.ninja ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DVERIFY_BUILD_BENCH=ON
fi
ninja -C "$build" bench_startup bench_geturl bench_loadurl bench_odbc bench_forms bench_report bench_summary

export QT_QPA_PLATFORM=offscreen
source "$root/scripts/browser-as-root.sh"
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
log=$(mktemp)
database_state=$(mktemp -d)
counts=$(mktemp -d)
trap 'bash "$root/tests/support/mariadb-server.sh" stop "$database_state"; rm -rf "$log" "$database_state" "$counts"' EXIT
bash "$root/tests/support/mariadb-server.sh" start "$database_state"
export VERIFY_TEST_MARIADB_DIR=$database_state

"$build/bench/bench_startup" "${STARTUP_ROUNDS:-20}" | tee -a "$log"
echo
"$build/bench/bench_geturl" "${GETURL_ROUNDS:-15}" | tee -a "$log"
echo
"$build/bench/bench_loadurl" "${LOADURL_ROUNDS:-5}" | tee -a "$log"
echo
"$build/bench/bench_odbc" "${ODBC_ROUNDS:-20}" | tee -a "$log"
echo
"$build/bench/bench_forms" "${FORMS_ROUNDS:-25}" | tee -a "$log"
echo
"$build/bench/bench_report" "${REPORT_ROUNDS:-7}" | tee -a "$log"
echo
"$build/bench/bench_summary" "${SUMMARY_ROUNDS:-5}" | tee -a "$log"

# Under callgrind the benchmark reads back the count of each step from the
# files it dumps (bench/common/Instructions.h).
counted() {
    local name=$1
    shift
    BENCH_CALLGRIND_OUT=$counts/$name valgrind --tool=callgrind -q --callgrind-out-file="$counts/$name" \
        "$build/bench/$name" "$@"
}
if [[ ${INSTRUCTIONS:-1} != 0 ]] && command -v valgrind >/dev/null; then
    echo
    echo "instructions (callgrind):"
    "$build/bench/bench_startup" --instructions | tee -a "$log"
    counted bench_geturl 1 | tee -a "$log"
    counted bench_forms 1 | tee -a "$log"
fi

echo
echo "summary:"
grep -E ', ratio [0-9.]+ \(goal|^load-url: "' "$log"
