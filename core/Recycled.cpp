#include "core/Recycled.h"

#include <array>
#include <new>
#include <utility>

#include "base/ParkedBlock.h"
#include "base/ThreadSpare.h"

namespace {

// Under AddressSanitizer every block goes to and from the heap, so a use after
// free of a recycled object is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycling = false;
#else
constexpr bool kRecycling = true;
#endif
#else
constexpr bool kRecycling = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kSizeClasses = 12;  // blocks of up to 192 bytes are kept (a shared Trade)

struct FreeBlock {
  FreeBlock* next;
};

// The free blocks of one thread, by size class; returned to the heap when the
// thread ends. Blocks asked for or dropped after that come from and go back
// to the heap directly.
class FreeLists {
 public:
  FreeLists() = default;
  FreeLists(const FreeLists&) = delete;
  FreeLists& operator=(const FreeLists&) = delete;
  ~FreeLists() {
    for (FreeBlock* head : heads)
      while (head != nullptr) ::operator delete(std::exchange(head, head->next));
  }

  void* Take(std::size_t sizeClass) {
    FreeBlock*& head = heads[sizeClass];
    if (head == nullptr) return ::operator new((sizeClass + 1) * kGranule);
    return std::exchange(head, head->next);
  }
  void Keep(void* block, std::size_t sizeClass) {
    heads[sizeClass] = new (block) FreeBlock{heads[sizeClass]};
  }

 private:
  std::array<FreeBlock*, kSizeClasses> heads{};
};

using ThreadFreeLists = base::ThreadSpare<Recycled, FreeLists>;

// The room of the RecycledBlocks, kept on the thread between them.
using Parked = base::ParkedBlock<RecycledBlock>;

std::size_t SizeClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

// The free lists that blocks of this class go through (null: the heap).
FreeLists* ListsFor(std::size_t sizeClass) {
  return kRecycling && sizeClass < kSizeClasses ? ThreadFreeLists::Get() : nullptr;
}

}  // namespace

void* Recycled::operator new(std::size_t size) {
  const std::size_t sizeClass = SizeClassOf(size);
  if (FreeLists* lists = ListsFor(sizeClass)) return lists->Take(sizeClass);
  return ::operator new(size);
}

void Recycled::operator delete(void* block, std::size_t size) noexcept {
  const std::size_t sizeClass = SizeClassOf(size);
  if (FreeLists* lists = ListsFor(sizeClass))
    lists->Keep(block, sizeClass);
  else
    ::operator delete(block);
}

RecycledBlock::RecycledBlock(std::size_t size) : bytes(size) {
  if (kRecycling) {
    const Parked::Room parked = Parked::Take(size);
    if (parked.block != nullptr) {
      block = parked.block;
      bytes = parked.bytes;
      return;
    }
  }
  block = ::operator new(size);
}

RecycledBlock& RecycledBlock::operator=(RecycledBlock&& other) noexcept {
  if (this != &other) {
    RecycledBlock dropped(std::move(*this));
    block = std::exchange(other.block, nullptr);
    bytes = std::exchange(other.bytes, 0);
  }
  return *this;
}

RecycledBlock::~RecycledBlock() {
  if (block == nullptr) return;
  if (kRecycling)
    Parked::Drop({block, bytes});
  else
    ::operator delete(block);
}
