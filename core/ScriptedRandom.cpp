/*
 * Answers draws from two independent queues, and takes a value off its queue before checking it
 * against the range.
 */
#include "core/ScriptedRandom.h"

#include <stdexcept>
#include <string>

std::int32_t ScriptedRandom::Range(std::int32_t a, std::int32_t b) {
  if (ints_.empty()) return a;
  std::int32_t value = ints_.front();
  ints_.pop_front();
  // With b <= a only the lower bound is tested: Range(5, 5) accepts a queued 9.
  if (value < a || (b > a && value >= b)) {
    throw std::logic_error("scripted draw " + std::to_string(value) + " outside [" + std::to_string(a) + ", " +
                           std::to_string(b) + ")");
  }
  return value;
}

float ScriptedRandom::Range(float a, float b) {
  if (floats_.empty()) return a;
  float value = floats_.front();
  floats_.pop_front();
  if (value < a || value > b) {
    throw std::logic_error("scripted draw " + std::to_string(value) + " outside [" + std::to_string(a) + ", " +
                           std::to_string(b) + "]");
  }
  return value;
}
