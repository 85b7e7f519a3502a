#pragma once

#include <cstdint>

// Heap allocations made through operator new by the whole process so far
// (the bench executable replaces the global operator new to count them).
std::int64_t AllocationsSoFar();
