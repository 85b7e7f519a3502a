// A read-only part of a board definition's prototype (a tile's texts, a
// street's rents) that the prototype owns and its copies point at: making
// and dropping a copy touch no count. A copy never outlives its prototype
// (a match keeps the definition it copied until its copies are gone).
#pragma once

#include <memory>
#include <utility>

template <typename T>
class PrototypePart {
 public:
  explicit PrototypePart(T value) : owned(std::make_unique<const T>(std::move(value))), part(owned.get()) {}
  PrototypePart(const PrototypePart& prototype) : part(prototype.part) {}
  PrototypePart& operator=(const PrototypePart&) = delete;

  const T& operator*() const { return *part; }
  const T* operator->() const { return part; }

 private:
  std::unique_ptr<const T> owned;  // null in a copy
  const T* part;
};
