// Small objects made and dropped many times a turn (the actions of a walk and
// of a card, the choices on an unowned property, a proposed trade) reuse
// their memory: a class that derives from Recycled takes its blocks from this
// thread's free lists, and a dropped block waits there for the next object of
// its size instead of going back to the heap. MakeRecycledShared does the
// same for a shared object. A RecycledBlock holds the room of many objects
// made and dropped together (a match's tiles and cards).
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

class Recycled {
 public:
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;
};

// A standard allocator over the same free lists.
template <typename T>
struct RecycledAllocator {
  using value_type = T;
  RecycledAllocator() = default;
  template <typename U>
  RecycledAllocator(const RecycledAllocator<U>&) {}  // NOLINT: rebinding converts implicitly
  T* allocate(std::size_t count) { return static_cast<T*>(Recycled::operator new(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { Recycled::operator delete(block, count * sizeof(T)); }
  template <typename U>
  bool operator==(const RecycledAllocator<U>&) const { return true; }
};

// std::make_shared, with the object and its count in one recycled block.
template <typename T, typename... Args>
std::shared_ptr<T> MakeRecycledShared(Args&&... args) {
  return std::allocate_shared<T>(RecycledAllocator<T>(), std::forward<Args>(args)...);
}

// Raw room for objects placed in it, aligned for any of them. The block of
// the last one dropped on this thread waits for the next that needs no more
// room, so blocks made and dropped one after another allocate once.
class RecycledBlock {
 public:
  RecycledBlock() = default;
  explicit RecycledBlock(std::size_t bytes);
  RecycledBlock(RecycledBlock&& other) noexcept
      : block(std::exchange(other.block, nullptr)), bytes(std::exchange(other.bytes, 0)) {}
  RecycledBlock& operator=(RecycledBlock&& other) noexcept;
  ~RecycledBlock();

  std::byte* Get() const { return static_cast<std::byte*>(block); }

 private:
  void* block = nullptr;
  std::size_t bytes = 0;
};
