/*
 * Checks the format in both directions against fixed texts, and that parsing refuses near misses.
 */
#include "engine/runtime/InvariantDate.h"

#include <gtest/gtest.h>

namespace {

using engine::CivilTime;

TEST(InvariantDate, WritesTwoDigitFieldsAndReadsThemBack) {
    const CivilTime time{.year = 2026, .month = 3, .day = 7, .hour = 9, .minute = 5, .second = 1, .millisecond = 0};
    EXPECT_EQ(engine::FormatInvariantDate(time), "07-03-2026 09:05:01");
    EXPECT_EQ(engine::ParseInvariantDate("07-03-2026 09:05:01"), time);
}

TEST(InvariantDate, RefusesAnythingButAnExactRealDate) {
    // The texts fail at different checks: some on length, some on a separator, one on the digit
    // 'x', and the rest on the calendar or the time ranges. "07-03-2026 24:00:00" passes every
    // check up to the hour's upper limit.
    for (const char* text : {"", "7-03-2026 09:05:01", "07/03/2026 09:05:01", "07-03-2026 09:05:01 ",
                             "31-02-2026 10:00:00", "07-13-2026 10:00:00", "07-03-2026 24:00:00", "07-03-2026 10:60:00",
                             "0x-03-2026 10:00:00", "07-03-2026T10:00:00", "29-02-2025 10:00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(engine::ParseInvariantDate(text).has_value());
    }
    EXPECT_TRUE(engine::ParseInvariantDate("29-02-2024 23:59:59").has_value()) << "a leap day";
}

} // namespace
