#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the game.
#   ./run.sh            the game
#   ./run.sh --bench    the benchmarks (see README)
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
if [ "${1:-}" = "--bench" ]; then
  shift
  exec ./build/release/bench/ronda-bench "$@"
fi
exec ./build/release/app/ronda "$@"
