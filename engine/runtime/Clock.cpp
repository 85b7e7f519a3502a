/*
 * Splits a moment into local calendar and clock fields by shifting it by the offset and then
 * separating whole days from the rest.
 */
#include "engine/runtime/Clock.h"

namespace engine {

CivilTime LocalTime::Civil() const {
    using namespace std::chrono;
    const auto local = instant + utcOffset;
    // Rounds down, not towards zero: one second before 1970 falls on the previous day at 23:59:59,
    // and the remainder is not negative.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<system_clock::duration> clock{local - day};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(duration_cast<milliseconds>(clock.subseconds()).count())};
}

} // namespace engine
