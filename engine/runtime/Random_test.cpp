/*
 * Checks the bounds of both kinds of draw, the repeatability of a seed, and how scripted values
 * mix with generated ones. Seeds are fixed wherever generated values are checked, so a failure
 * repeats on every run.
 */
#include "engine/runtime/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

TEST(Random, IntegersExcludeTheUpperBoundAndCoverTheRange) {
    Random random(7);
    std::set<int> seen;
    // Enough draws that each of the four values turns up; the set comparison below fails if one is
    // missing or an extra one appears.
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(2, 6);
        ASSERT_GE(value, 2);
        ASSERT_LT(value, 6);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(random.Range(5, 5), 5) << "an empty range answers its lower bound";
    EXPECT_EQ(random.Range(5, 1), 5);
    // The span here is 2^32 - 1, which does not fit in an int, so this covers the widened
    // arithmetic.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatsStayWithinBothBounds) {
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Range(1000.0f, 3000.0f);
        ASSERT_GE(value, 1000.0f);
        ASSERT_LE(value, 3000.0f);
    }
    // With equal bounds the scale is 0, so every draw gives the bound itself.
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random a(42), b(1);
    // Starts from a different seed, so the match shows that Seed replaces the whole generator
    // state.
    b.Seed(42);
    std::vector<int> fromA, fromB;
    for (int i = 0; i < 20; ++i) {
        fromA.push_back(a.Range(0, 40));
        fromB.push_back(b.Range(0, 40));
    }
    EXPECT_EQ(fromA, fromB);
    // Fixed across platforms: the draws do not depend on the standard
    // library's distributions.
    Random fixed(1);
    EXPECT_EQ(fixed.Range(0, 1000), 845);
}

TEST(Random, ScriptedDrawsComeFirstThenTheGeneratorResumes) {
    Random scripted(3), plain(3);
    scripted.ScriptInts({4, 0});
    scripted.ScriptFloats({0.25f});
    EXPECT_TRUE(scripted.HasScriptedDraws());
    EXPECT_EQ(scripted.Range(0, 40), 4);
    EXPECT_EQ(scripted.Range(0, 40), 0);
    EXPECT_EQ(scripted.Range(0.0f, 1.0f), 0.25f);
    // Both queues must be empty for this to be false; the integers ran out one draw earlier, but
    // the float was still waiting.
    EXPECT_FALSE(scripted.HasScriptedDraws());
    // The three scripted draws took nothing from the generator, so both objects are at their first
    // generated value here.
    EXPECT_EQ(scripted.Range(0, 40), plain.Range(0, 40));
}

TEST(Random, AScriptedValueOutsideTheDrawsRangeIsAnError) {
    Random random;
    random.ScriptInts({40});
    // The upper bound is exclusive for integers, so 40 is the first value too large.
    EXPECT_THROW(random.Range(0, 40), std::out_of_range);
    random.ScriptFloats({1.5f});
    EXPECT_THROW(random.Range(0.0f, 1.0f), std::out_of_range);
    // The two failed draws already used up their values, so this queues a new one to give
    // ClearScript something to remove.
    random.ScriptInts({1});
    random.ClearScript();
    EXPECT_FALSE(random.HasScriptedDraws());
}

} // namespace
} // namespace engine
