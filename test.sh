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

# ---- The long soak: more than 100,000 whole matches over every seat line-up and
# rule variant, every invariant checked after every event, in an optimized build
# with the standard library's assertions on (no sanitizers), over every core.
cmake -S . -B build/soak -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS
cmake --build build/soak --target core_soak match_screen_soak
build/soak/core/testing/core_soak
# Whole matches through the match screen, headless, and the way round from the
# set-up to a match's end over many seeds, in shards over every core; a failing
# shard's log is printed.
shards=$(nproc)
pids=()
for shard in $(seq 0 $((shards - 1))); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard build/soak/scenes/match_screen_soak \
    >"build/soak/match_screen_soak-$shard.log" 2>&1 &
  pids+=($!)
done
failed=0
for shard in "${!pids[@]}"; do
  if ! wait "${pids[$shard]}"; then
    grep -v '^\[info\]' "build/soak/match_screen_soak-$shard.log"
    failed=1
  fi
done
[ "$failed" -eq 0 ]
echo "match screen soak: $shards shards passed"

# ---- Fuzzing under libFuzzer (clang, with the sanitizers, optimised a little so
# that each target tries thousands of inputs in its time): the readers of the
# board, rules, saved-match and preference documents, and the save round trip of
# the board and the saved match. Each target first reads two documents nested far
# too deep, then fuzzes for a bounded time (100 s in all) from the seed corpus kept
# in core/fuzz/corpus or engine/fuzz/corpus; inputs it finds stay in the build
# tree, never in the repository.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
  -DCMAKE_CXX_COMPILER=clang++ -DRONDA_FUZZ=ON -DRONDA_SANITIZE=ON
cmake --build build/fuzz --target board_fuzz board_round_trip_fuzz rules_fuzz saved_match_fuzz \
  saved_match_round_trip_fuzz preferences_fuzz
mkdir -p build/fuzz/artifacts build/fuzz/nested
head -c 100000 /dev/zero | tr '\0' '[' >build/fuzz/nested/open.json
{ head -c 16000 /dev/zero | tr '\0' '['; head -c 16000 /dev/zero | tr '\0' ']'; } >build/fuzz/nested/closed.json
# fuzz <layer> <target> <seed corpus> <seconds> [libFuzzer options]
fuzz() {
  local layer=$1 target=$2 seeds=$3 seconds=$4
  shift 4
  local binary="build/fuzz/$layer/fuzz/${target}_fuzz"
  "$binary" build/fuzz/nested/open.json build/fuzz/nested/closed.json
  mkdir -p "build/fuzz/corpus/$target"
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="build/fuzz/artifacts/${target}-" "$@" "build/fuzz/corpus/$target" "$layer/fuzz/corpus/$seeds"
}
documents=-dict=core/fuzz/documents.dict
fuzz core board board 15 -max_len=32768 "$documents"
fuzz core board_round_trip board 25 "$documents"
fuzz core rules rules 10 -max_len=32768 "$documents"
fuzz core saved_match saved_match 15 -max_len=32768 "$documents"
fuzz core saved_match_round_trip saved_match 25 "$documents"
fuzz engine preferences preferences 10 -max_len=32768
