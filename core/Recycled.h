// Small objects made and dropped many times a turn (the actions of a walk and
// of a card) reuse their memory: a class that derives from Recycled takes its
// blocks from this thread's free lists, and a dropped block waits there for
// the next object of its size instead of going back to the heap.
#pragma once

#include <cstddef>

class Recycled {
 public:
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;
};
