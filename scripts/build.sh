#!/usr/bin/env bash
# Configures and builds into build/: everything (the program, its plugins,
# the tests and the benchmarks), or only the targets named as arguments.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
