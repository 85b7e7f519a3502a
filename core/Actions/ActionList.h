// The actions of one visit or one card, in the order they run. A list holds
// at most Capacity of them in place instead of allocating.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

template <typename Action, std::size_t Capacity>
class ActionList {
 public:
  static constexpr std::size_t kCapacity = Capacity;

  // Throws std::length_error when the list is full.
  void push_back(std::unique_ptr<Action> action) {
    if (count == kCapacity) throw std::length_error("an action list is full");
    items[count++] = std::move(action);
  }

  const std::unique_ptr<Action>* begin() const { return items.data(); }
  const std::unique_ptr<Action>* end() const { return items.data() + count; }
  bool empty() const { return count == 0; }
  std::size_t size() const { return count; }
  const std::unique_ptr<Action>& front() const { return items.front(); }
  const std::unique_ptr<Action>& operator[](std::size_t index) const { return items[index]; }

 private:
  std::array<std::unique_ptr<Action>, kCapacity> items;
  std::size_t count = 0;
};
