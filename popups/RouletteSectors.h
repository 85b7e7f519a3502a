#pragma once
// The roulette's seven equal sectors: sector k covers the wheel angles from
// k x 360/7 up to (k + 1) x 360/7 degrees and decides one outcome. The wheel
// is drawn from the same table, clockwise from the pointer, so the sector
// under the pointer is the one whose outcome is applied.

#include "core/RouletteResult.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace popups {

class RouletteSectors {
public:
    static constexpr int kCount = 7;
    static constexpr float kDegrees = 360.0f / kCount;

    struct Sector {
        RouletteResult result;
        // The localized label drawn on the sector.
        std::string_view label;
        // Whether the sector wins money (drawn in the winning colour).
        bool wins;
    };

    static constexpr std::array<Sector, kCount> kSectors{{
        {RouletteResult::NoWinNoLose, "RouletteNoWinNoLose", false},
        {RouletteResult::LoseDoubleFixedAmount, "RouletteLoseDoubleFixed", false},
        {RouletteResult::WinDouble, "RouletteWinDouble", true},
        {RouletteResult::LoseAll, "RouletteLoseAll", false},
        {RouletteResult::WinTriple, "RouletteWinTriple", true},
        {RouletteResult::DoubleBid, "RouletteDoubleBid", true},
        {RouletteResult::LoseFixedAmount, "RouletteLoseFixed", false},
    }};

    // The sector of any angle in degrees, brought into [0, 360) first; always 0 to 6.
    static int IndexAt(float degrees);
    static RouletteResult ResultAt(float degrees) {
        return kSectors[static_cast<std::size_t>(IndexAt(degrees))].result;
    }
};

} // namespace popups
