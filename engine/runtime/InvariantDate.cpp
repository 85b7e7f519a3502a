/*
 * Converts between CivilTime and a fixed 19-character text. Parsing checks the length and
 * separators first, then reads each field at its fixed offset, and last checks that the fields
 * form a real date and time. The length check has to come first, since the digit reader does no
 * bounds checks of its own.
 */
#include "engine/runtime/InvariantDate.h"

#include <chrono>
#include <cstdio>

namespace engine {

namespace {

// Reads `width` decimal digits at text[at...], or -1.
int ReadDigits(std::string_view text, std::size_t at, std::size_t width) {
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        // Signs and spaces fail here too, so a negative result can only mean a failed read.
        if (text[i] < '0' || text[i] > '9') return -1;
        // For "47" the value goes from 0 to 4, then to 4 * 10 + 7 = 47.
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

// Milliseconds are not written, so a time with a fraction of a second does not survive the round
// trip.
std::string FormatInvariantDate(const CivilTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", time.day, time.month, time.year, time.hour,
                  time.minute, time.second);
    return text;
}

std::optional<CivilTime> ParseInvariantDate(std::string_view text) {
    // dd-MM-yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '-' || text[5] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    CivilTime time;
    time.day = ReadDigits(text, 0, 2);
    time.month = ReadDigits(text, 3, 2);
    time.year = ReadDigits(text, 6, 4);
    time.hour = ReadDigits(text, 11, 2);
    time.minute = ReadDigits(text, 14, 2);
    time.second = ReadDigits(text, 17, 2);
    const std::chrono::year_month_day date{std::chrono::year{time.year}, std::chrono::month(time.month),
                                           std::chrono::day(time.day)};
    // A failed read arrives as -1 and is caught by the sign tests; ok() refuses days that the
    // month lacks, such as 29-02-2025.
    if (time.day < 0 || time.month < 0 || time.year < 0 || !date.ok()) return std::nullopt;
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59 || time.second < 0 || time.second > 59)
        return std::nullopt;
    return time;
}

} // namespace engine
