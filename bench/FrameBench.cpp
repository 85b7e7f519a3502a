#include "FrameBench.h"

#include <cstdio>

int RunFrameBench(int, char**) {
  std::fprintf(stderr, "not built yet\n");
  return 1;
}
