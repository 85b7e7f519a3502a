/*
 * Covers splitting a moment into local fields, the hand-driven clock, and a sanity check on the
 * system's offset.
 */
#include "engine/runtime/ManualClock.h"
#include "engine/runtime/SystemClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono;

TEST(Clock, LocalTimeSplitsWithTheOffset) {
    // 2026-12-27 23:59:58.250 UTC, seen two hours east.
    const TimePoint moment = sys_days{year{2026} / 12 / 27} + hours{23} + minutes{59} + seconds{58} + milliseconds{250};
    ManualClock clock(moment, hours{2});
    // 23:59 plus two hours passes midnight, so the day must change too; minus three hours stays on
    // the 27th.
    EXPECT_EQ(clock.LocalNow().Civil(), (CivilTime{2026, 12, 28, 1, 59, 58, 250}));
    clock.SetUtcOffset(hours{-3});
    EXPECT_EQ(clock.LocalNow().Civil(), (CivilTime{2026, 12, 27, 20, 59, 58, 250}));
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    ManualClock clock;
    const TimePoint start = clock.UtcNow();
    EXPECT_EQ(clock.UtcNow(), start);
    clock.AdvanceSeconds(1.5);
    EXPECT_EQ(clock.UtcNow() - start, milliseconds{1500});
    // Fields are cut off, not rounded, so one and a half seconds reads as second 1.
    EXPECT_EQ(clock.LocalNow().Civil().second, 1);
}

TEST(Clock, SystemClockGivesAPlausibleOffset) {
    SystemClock clock;
    const seconds offset = clock.UtcOffset(clock.UtcNow());
    // Local times in use run from 12 hours behind universal time to 14 ahead.
    EXPECT_LE(abs(offset), hours{14});
}

} // namespace
} // namespace engine
