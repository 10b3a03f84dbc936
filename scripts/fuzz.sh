#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz/ into build-fuzz/ and runs each one
# for the given seconds (default 10) over its corpus in tests/data/fuzz/:
#
#   bash scripts/fuzz.sh          a short run, as the test command makes it
#   bash scripts/fuzz.sh 600      ten minutes a target, before a release
#   bash scripts/fuzz.sh 0        the corpus once, nothing new
#
# The corpus is copied to a temporary folder, so that what a run learns stays
# out of the repository. An input that crashes a target or breaks one of its
# properties is written into the target's corpus folder (crash-..., leak-...,
# timeout-...), where every later run replays it, and the run fails naming it.
# Without clang the targets are built with a plain main() that runs the
# corpus once.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-10}
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
    echo "usage: bash scripts/fuzz.sh [seconds]" >&2
    exit 2
fi

if command -v clang++ >/dev/null; then
    libfuzzer=1
    export CC=clang CXX=clang++
else
    libfuzzer=0
    echo "fuzz: no clang; each target runs its corpus once."
fi
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

failed=()
for target in description odbcparameters address decoding reportwriters summary; do
    corpus="$root/tests/data/fuzz/$target"
    binary="$root/build-fuzz/fuzz_$target"
    log="$work/$target.log"
    mkdir -p "$work/$target"
    cp -r "$corpus/." "$work/$target/"
    echo "fuzz: $target (${seconds} s)"
    if [[ $libfuzzer -eq 1 ]]; then
        # 0 seconds replays the corpus only.
        limit=(-max_total_time="$seconds")
        [[ $seconds -eq 0 ]] && limit=(-runs=0)
        # Under AddressSanitizer the process grows by itself over a long run
        # (about 1 GB in 5 minutes for the Qt targets; the same inputs without
        # the sanitizers stay flat), so the limit of the whole process is
        # high and a single allocation over 2 GB counts as the fault.
        # A target's dictionary gives the mutations the words of its format.
        dictionary=()
        [[ -f tests/fuzz/$target.dict ]] && dictionary=(-dict="tests/fuzz/$target.dict")
        run=("$binary" "${limit[@]}" "${dictionary[@]}" -timeout=10 -rss_limit_mb=6144 -malloc_limit_mb=2048
             -print_final_stats=1 -artifact_prefix="$corpus/" "$work/$target")
    else
        run=("$binary" "$work/$target")
    fi
    if "${run[@]}" >"$log" 2>&1; then
        grep -E '^(stat::number_of_executed_units|Done|Ran )' "$log" | sed 's/^/  /' || true
    else
        tail -n 40 "$log"
        # libFuzzer names the input it kept; the driver the last one it ran.
        input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
        if [[ -z "$input" ]]; then
            input=$(sed -n 's/^Running: \(.*\)$/\1/p' "$log" | tail -n 1)
            input=${input/#$work\/$target/$corpus}
        fi
        echo "fuzz: $target failed on the input ${input:-(unknown)}" >&2
        failed+=("$target")
    fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "fuzz: failed: ${failed[*]}" >&2
    exit 1
fi
echo "fuzz: every target ran clean."
