#!/usr/bin/env bash
# Configures and builds Skillwright in ./build (after installing what is missing).
# Given target names (skillwright, test_windows, ...), builds only those.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
