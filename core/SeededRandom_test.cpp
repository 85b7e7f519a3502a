/*
 * Pins down what callers of SeededRandom rely on: a seed repeats its draws exactly, results stay
 * within their bounds, and no result is favoured. Each generator starts from a fixed seed, so even
 * the statistical tests give the same outcome on every run. Range excludes its upper bound for
 * whole numbers and includes it for floats, while Between includes both ends, and the cases lean
 * on the edges of the 32-bit range where signed arithmetic would overflow.
 */
#include "core/SeededRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

TEST(SeededRandom, OneSeedRepeatsItsWholeSequence) {
  // The three kinds of draw are mixed because they all advance the same state; a kind that used up
  // a different number of words in one generator would put the later draws out of step.
  SeededRandom a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(a.Range(-30, 30), b.Range(-30, 30));
    EXPECT_EQ(a.Between(1, 6), b.Between(1, 6));
    EXPECT_EQ(a.Range(1.1f, 1.2f), b.Range(1.1f, 1.2f));
  }
}

// Recorded draws of one seed: saved and replayed matches rely on every draw
// staying the same, the redraws of a wide range included.
TEST(SeededRandom, OneSeedKeepsItsRecordedDraws) {
  // One generator feeds all the lists and the two floats below, so adding, removing or moving a
  // draw changes every expected value after it.
  SeededRandom random(2026);
  std::vector<std::int32_t> dice, wide, whole, half;
  for (int i = 0; i < 6; ++i) dice.push_back(random.Between(1, 6));
  for (int i = 0; i < 3; ++i) wide.push_back(random.Range(-1000000, 1000000));
  for (int i = 0; i < 3; ++i) whole.push_back(random.Between(kLowest, kHighest));
  // Nearly half the draws over 2^31 + 1 values are redrawn.
  for (int i = 0; i < 4; ++i) half.push_back(random.Between(kLowest, 0));
  EXPECT_EQ(dice, (std::vector<std::int32_t>{5, 5, 2, 3, 6, 5}));
  EXPECT_EQ(wide, (std::vector<std::int32_t>{14447, 759016, 345563}));
  EXPECT_EQ(whole, (std::vector<std::int32_t>{1167265771, 1339403302, 1803191369}));
  EXPECT_EQ(half, (std::vector<std::int32_t>{-685196189, -1597970128, -1901918536, -118445546}));
  EXPECT_EQ(random.Range(-5.f, 15.f), 7.3898797f);
  EXPECT_EQ(random.Range(-5.f, 15.f), -4.64703941f);
}

TEST(SeededRandom, DifferentSeedsDrawDifferentSequences) {
  // Neighbouring seeds, zero and the largest seed included.
  std::set<std::array<std::int32_t, 4>> sequences;
  std::vector<std::uint32_t> seeds{0, std::numeric_limits<std::uint32_t>::max()};
  for (std::uint32_t seed = 1; seed <= 100; ++seed) seeds.push_back(seed);
  for (std::uint32_t seed : seeds) {
    SeededRandom random(seed);
    std::array<std::int32_t, 4> first{};
    // 2^30 divides 2^32, so nothing is redrawn here and each value is simply the top 30 bits of
    // one generator word.
    for (std::int32_t& value : first) value = random.Range(0, 1 << 30);
    sequences.insert(first);
  }
  // Equal sequences collapse in the set, so the sizes match only if all 102 seeds differ within
  // their first four draws.
  EXPECT_EQ(sequences.size(), seeds.size());
}

// Whether b belongs to the range depends on the test: it is excluded where Range is called and
// included where Between is.
struct Bounds {
  std::int32_t a, b;
};

struct FloatBounds {
  float a, b;
};

TEST(SeededRandom, WholeNumbersCoverTheirRangeAndNeverReachTheUpperBound) {
  for (const Bounds bounds : {Bounds{0, 1}, Bounds{0, 2}, Bounds{1, 7}, Bounds{0, 100}, Bounds{-30, 30},
                              Bounds{-8, -3}, Bounds{kHighest - 3, kHighest}, Bounds{kLowest, kLowest + 3}}) {
    SCOPED_TRACE(testing::Message() << "[" << bounds.a << ", " << bounds.b << ")");
    SeededRandom random(7);
    std::set<std::int32_t> seen;
    const std::int64_t width = std::int64_t{bounds.b} - bounds.a;
    // Fifty draws per possible value make it very unlikely that one is missed; [-30, 30) has 60
    // values and gets 3000 draws.
    for (std::int64_t i = 0; i < 50 * width; ++i) {
      const std::int32_t value = random.Range(bounds.a, bounds.b);
      ASSERT_GE(value, bounds.a);
      ASSERT_LT(value, bounds.b);
      seen.insert(value);
    }
    EXPECT_EQ(static_cast<std::int64_t>(seen.size()), width);
  }
}

TEST(SeededRandom, AnEmptyOrReversedRangeAnswersItsLowerBound) {
  SeededRandom random(3);
  // The bounds are compared before the unsigned subtraction; without that, the reversed pair 5 and
  // -5 would become a width of 2^32 - 10.
  for (const Bounds bounds : {Bounds{5, 5}, Bounds{5, -5}, Bounds{kHighest, kLowest}, Bounds{kLowest, kLowest}})
    EXPECT_EQ(random.Range(bounds.a, bounds.b), bounds.a);
  EXPECT_EQ(random.Between(9, 2), 9);
  EXPECT_EQ(random.Between(kHighest, kLowest), kHighest);
}

TEST(SeededRandom, BetweenIncludesBothBoundsUpToTheWholeIntRange) {
  SeededRandom random(11);
  std::set<std::int32_t> faces, top;
  for (int i = 0; i < 600; ++i) {
    faces.insert(random.Between(1, 6));
    // Range cannot produce kHighest, as its excluded bound would have to be one larger than the
    // type holds.
    top.insert(random.Between(kHighest - 1, kHighest));
  }
  EXPECT_EQ(faces, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(top, (std::set<std::int32_t>{kHighest - 1, kHighest}));
  bool negative = false, positive = false;
  for (int i = 0; i < 100; ++i) {
    // The count is 2^32 here, one more than 32 bits can hold, which is why Below takes it as a
    // 64-bit number.
    const std::int32_t value = random.Between(kLowest, kHighest);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(SeededRandom, TwoDrawsAtOnceAreTheTwoDrawsInARow) {
  // Dice, a range where nearly half the draws are redrawn, the whole range,
  // a single value and a reversed range.
  for (const Bounds bounds :
       {Bounds{1, 6}, Bounds{kLowest, 0}, Bounds{kLowest, kHighest}, Bounds{4, 4}, Bounds{9, 2}}) {
    SCOPED_TRACE(testing::Message() << "[" << bounds.a << ", " << bounds.b << "]");
    // Both generators start from one seed; one is advanced by pairs and the other by single draws.
    SeededRandom twice(31), once(31);
    for (int i = 0; i < 500; ++i) {
      const std::int32_t first = once.Between(bounds.a, bounds.b);
      const std::int32_t second = once.Between(bounds.a, bounds.b);
      ASSERT_EQ(twice.BetweenTwice(bounds.a, bounds.b), (std::array<std::int32_t, 2>{first, second})) << i;
    }
    // Equal pairs do not prove equal states, so one further draw checks that both used up the same
    // number of words. This matters for pairs that need a redraw, where BetweenTwice drops its
    // advanced copy and starts again from the untouched state.
    EXPECT_EQ(twice.Range(0, 1 << 30), once.Range(0, 1 << 30));
  }
}

TEST(SeededRandom, FloatsStayInsideTheirClosedRange) {
  // For the last pair b - a would be 6e38, beyond the largest float of about 3.4e38, so a plain a
  // + t * (b - a) would run to infinity.
  for (const FloatBounds bounds : {FloatBounds{1.1f, 1.2f}, FloatBounds{-5.f, 15.f}, FloatBounds{-1.f, -0.5f},
                                   FloatBounds{0.f, 1e-30f}, FloatBounds{-3e38f, 3e38f}}) {
    SCOPED_TRACE(testing::Message() << "[" << bounds.a << ", " << bounds.b << "]");
    SeededRandom random(5);
    for (int i = 0; i < 2000; ++i) {
      const float value = random.Range(bounds.a, bounds.b);
      ASSERT_GE(value, bounds.a);
      ASSERT_LE(value, bounds.b);
    }
  }
  SeededRandom random(5);
  EXPECT_EQ(random.Range(2.f, 2.f), 2.f);
  EXPECT_EQ(random.Range(3.f, 1.f), 3.f);
}

TEST(SeededRandom, FloatStepsRunEvenlyFromTheLowerToTheUpperBound) {
  constexpr std::uint32_t kSteps = SeededRandom::kFloatSteps;
  EXPECT_EQ(SeededRandom::AtStep(0.f, 1.f, kSteps / 4), 0.25f);
  // 1 - 2^-24 is the largest float below 1, so the step before the last is still distinct from the
  // upper bound.
  EXPECT_EQ(SeededRandom::AtStep(0.f, 1.f, kSteps - 1), 1.f - 1.f / static_cast<float>(kSteps));
  for (const FloatBounds bounds : {FloatBounds{1.1f, 1.2f}, FloatBounds{-5.f, 15.f}, FloatBounds{-0.3f, 0.7f}}) {
    SCOPED_TRACE(testing::Message() << "[" << bounds.a << ", " << bounds.b << "]");
    EXPECT_EQ(SeededRandom::AtStep(bounds.a, bounds.b, 0), bounds.a);
    EXPECT_EQ(SeededRandom::AtStep(bounds.a, bounds.b, kSteps), bounds.b);
    float previous = bounds.a;
    // The stride is 2^18 steps, giving 65 samples with both ends included.
    for (std::uint32_t step = 0; step <= kSteps; step += kSteps / 64) {
      const float value = SeededRandom::AtStep(bounds.a, bounds.b, step);
      EXPECT_GE(value, previous);
      EXPECT_LE(value, bounds.b);
      previous = value;
    }
    EXPECT_LE(SeededRandom::AtStep(bounds.a, bounds.b, kSteps - 1), bounds.b);
  }
}

// Generous bounds (about ten standard deviations): they catch a skewed or
// stuck draw, not chance.
TEST(SeededRandom, DrawsAreRoughlyUniform) {
  SeededRandom random(2024);
  std::map<std::int32_t, int> counts;
  for (int i = 0; i < 120000; ++i) ++counts[random.Range(-30, 30)];
  // Exactly 60 keys means that -30 to 29 all occurred and 30 did not.
  ASSERT_EQ(counts.size(), 60u);
  for (const auto& [value, count] : counts) EXPECT_NEAR(count, 2000, 400) << value;

  std::array<int, 4> quarters{};
  for (int i = 0; i < 40000; ++i) {
    const float value = random.Range(-1.f, 1.f);
    // The four equal parts of [-1, 1] should each receive about 10000 of the 40000 draws.
    ++quarters[value < -0.5f ? 0 : value < 0.f ? 1 : value < 0.5f ? 2 : 3];
  }
  for (int count : quarters) EXPECT_NEAR(count, 10000, 1000);
}

TEST(SeededRandom, AWideRangeIsNotSkewedByTheMultiplyAndShift) {
  // Over 3 * 2^30 values a plain multiply and shift hits every third value
  // twice as often: half the draws would fall on a multiple of 3.
  SeededRandom random(99);
  int multiplesOfThree = 0;
  for (int i = 0; i < 30000; ++i) {
    // Subtracting 2^31 in unsigned arithmetic turns the draw into its distance from kLowest:
    // kLowest gives 0 and 2^30 - 1 gives 3 * 2^30 - 1.
    const std::uint32_t offset = static_cast<std::uint32_t>(random.Range(kLowest, 1 << 30)) - 0x80000000u;
    multiplesOfThree += offset % 3 == 0 ? 1 : 0;
  }
  // A fair draw gives 30000 / 3 = 10000 multiples, while the skewed one would give about 15000,
  // far outside the tolerance.
  EXPECT_NEAR(multiplesOfThree, 10000, 1000);
}

}  // namespace
