#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts the game.
#   ./run.sh            the game
#   ./run.sh --bench    the benchmarks (see README)
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
# Only what is run is built: the tests are ./test.sh's.
if [ "${1:-}" = "--bench" ]; then
  shift
  cmake --build build/release --target ronda-bench
  exec ./build/release/bench/ronda-bench "$@"
fi
cmake --build build/release --target ronda
exec ./build/release/scenes/ronda "$@"
