// The actions of one tile visit, in the order they run: handed one by one to
// a sink while the visit lasts, or kept in a list. A visit gives at most
// kCapacity of them, so the list keeps them in place instead of allocating.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

#include "core/Actions/TileActions/TileAction.h"

// Receives the actions of one visit in order; each lives only during its call.
class TileActionSink {
 public:
  virtual void Take(TileAction&& action) = 0;

 protected:
  ~TileActionSink() = default;
};

class TileActions {
 public:
  static constexpr std::size_t kCapacity = 2;

  // Throws std::length_error when the list is full.
  void push_back(std::unique_ptr<TileAction> action) {
    if (count == kCapacity) throw std::length_error("a tile visit holds at most 2 actions");
    items[count++] = std::move(action);
  }

  const std::unique_ptr<TileAction>* begin() const { return items.data(); }
  const std::unique_ptr<TileAction>* end() const { return items.data() + count; }
  bool empty() const { return count == 0; }
  std::size_t size() const { return count; }
  const std::unique_ptr<TileAction>& front() const { return items.front(); }
  const std::unique_ptr<TileAction>& operator[](std::size_t index) const { return items[index]; }

 private:
  std::array<std::unique_ptr<TileAction>, kCapacity> items;
  std::size_t count = 0;
};
