#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
./tools/check-layers.sh
export SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRONDA_SANITIZE=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)"

# ---- Fuzzing: the board, rules and saved-match readers under libFuzzer (clang,
# with the sanitizers), each for a bounded time from the seed corpus kept in
# core/fuzz/corpus; inputs it finds stay in the build tree, never in the repository.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DRONDA_FUZZ=ON -DRONDA_SANITIZE=ON
cmake --build build/fuzz --target board_fuzz rules_fuzz saved_match_fuzz
mkdir -p build/fuzz/artifacts
for target in board rules saved_match; do
  mkdir -p "build/fuzz/corpus/$target"
  "build/fuzz/core/fuzz/${target}_fuzz" -max_total_time=20 -timeout=10 -rss_limit_mb=2048 \
    -dict=core/fuzz/documents.dict -artifact_prefix="build/fuzz/artifacts/${target}-" \
    "build/fuzz/corpus/$target" "core/fuzz/corpus/$target"
done
