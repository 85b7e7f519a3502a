/*
 * Checks the list shuffle and the random sources that can drive it. A recording source shows which
 * ranges the shuffle asks for, a scripted one fixes its draws, and a seeded one is sampled for
 * range and repeatability.
 */
#include "core/Utils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ScriptedRandom.h"
#include "core/SeededRandom.h"

namespace {

// Records every integer range asked for and answers its lower bound.
class RecordingRandom : public RandomSource {
 public:
  std::int32_t Range(std::int32_t a, std::int32_t b) override {
    ranges.emplace_back(a, b);
    return a;
  }
  float Range(float a, float) override { return a; }
  std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
};

TEST(Utils, ShuffleDrawsEachSwapFromTheRestOfTheList) {
  RecordingRandom random;
  std::vector<int> list{1, 2, 3, 4};
  Utils::ShuffleList(list, random);
  EXPECT_EQ(random.ranges, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));

  ScriptedRandom scripted;
  // Index 0 swaps with 3, giving {4, 2, 3, 1}; index 1 swaps with 2, giving {4, 3, 2, 1}; the last
  // two draws swap an element with itself.
  scripted.Push({3, 2, 2, 3});
  Utils::ShuffleList(list, scripted);
  EXPECT_EQ(list, (std::vector<int>{4, 3, 2, 1}));

  std::vector<std::string> one{"only"};
  // The script is used up by now, so the single draw from [0, 1) answers its lower bound.
  Utils::ShuffleList(one, scripted);
  EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST(RandomSources, SeededDrawsStayInTheirRangesAndRepeatBySeed) {
  SeededRandom a(7), b(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    std::int32_t value = a.Range(3, 6);
    EXPECT_EQ(value, b.Range(3, 6));
    EXPECT_GE(value, 3);
    EXPECT_LT(value, 6);
    sawLow |= value == 3;
    sawHigh |= value == 5;
    float real = a.Range(1.1f, 1.2f);
    // Both sources must make the same calls in the same order for their values to keep matching.
    EXPECT_EQ(real, b.Range(1.1f, 1.2f));
    EXPECT_GE(real, 1.1f);
    EXPECT_LE(real, 1.2f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(2.f, 2.f), 2.f);
}

TEST(RandomSources, ScriptedDrawsAnswerInOrderAndRefuseValuesOutOfRange) {
  ScriptedRandom random;
  EXPECT_EQ(random.Range(4, 9), 4);
  EXPECT_EQ(random.Range(1.5f, 2.f), 1.5f);
  random.Push({7, 5});
  random.PushFloat(1.75f);
  EXPECT_EQ(random.Range(0, 10), 7);
  EXPECT_EQ(random.Range(1.5f, 2.f), 1.75f);
  // The queued 5 is refused because the upper bound of an integer range is excluded.
  EXPECT_THROW(random.Range(0, 5), std::logic_error);
  random.PushFloat(3.f);
  EXPECT_THROW(random.Range(0.f, 1.f), std::logic_error);
}

}  // namespace
