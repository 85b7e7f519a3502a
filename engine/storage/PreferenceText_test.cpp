/*
 * Checks the edges of the float range in the preference text: extreme values must survive a round
 * trip, and numbers past the range must be refused.
 */
#include "engine/storage/PreferenceText.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// Every float, the extremes included, reads back as itself from its printed form.
TEST(PreferenceText, EveryFloatSurvivesPrintingAndReading) {
    for (const float value : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(), 0.1f,
                              -0.0f, 3.0e38f}) {
        SCOPED_TRACE(value);
        const auto values = engine::ParsePreferenceText(engine::PrintPreferenceText({{"b", value}}));
        // std::get throws if the value came back as an int, so this checks the type as well.
        EXPECT_EQ(std::get<float>(values.at("b")), value);
    }
}

TEST(PreferenceText, ANumberBeyondEveryFloatIsOutOfRange) {
    // The first two fit a double and fail the float range check; 1e400 already fails in the
    // parser. Both surface as std::runtime_error.
    for (const char* text : {R"({"b": 3.5e38})", R"({"b": -1e39})", R"({"b": 1e400})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(engine::ParsePreferenceText(text), std::runtime_error);
    }
}

} // namespace
