#include "MatchBench.h"

#include <cstdio>

int RunMatchBench(int, char**) {
  std::fprintf(stderr, "not built yet\n");
  return 1;
}
