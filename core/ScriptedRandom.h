// A random source for tests: answers the draws queued with Push in order;
// with nothing queued an integer draw answers its lower bound (so a shuffle
// keeps the list in order) and a float draw its lower bound. A queued value
// outside the asked range is a test error (std::logic_error).
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "core/RandomSource.h"

class ScriptedRandom : public RandomSource {
 public:
  void Push(std::int32_t value) { ints_.push_back(value); }
  void Push(std::initializer_list<std::int32_t> values) { ints_.insert(ints_.end(), values); }
  void PushFloat(float value) { floats_.push_back(value); }

  std::int32_t Range(std::int32_t a, std::int32_t b) override;
  float Range(float a, float b) override;

  std::size_t PendingInts() const { return ints_.size(); }
  std::size_t PendingFloats() const { return floats_.size(); }

 private:
  std::deque<std::int32_t> ints_;
  std::deque<float> floats_;
};
