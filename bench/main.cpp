// ronda-bench: the benchmarks, one mode each.
//   ronda-bench match [options]   whole computer matches of the shipped board
//   ronda-bench frame [options]   frames of the match scene in play, headless
//   ronda-bench screen [options]  computer matches through the match screen, headless
#include <cstdio>
#include <cstring>

#include "bench/FrameBench.h"
#include "bench/MatchBench.h"
#include "bench/ScreenBench.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "match") == 0) return RunMatchBench(argc - 1, argv + 1);
  if (argc >= 2 && std::strcmp(argv[1], "frame") == 0) return RunFrameBench(argc - 1, argv + 1);
  if (argc >= 2 && std::strcmp(argv[1], "screen") == 0) return RunScreenBench(argc - 1, argv + 1);
  std::fprintf(stderr, "usage: ronda-bench match|frame|screen [options]\n");
  return 2;
}
