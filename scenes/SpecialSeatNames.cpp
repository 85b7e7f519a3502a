/*
 * Finds a seat's starting cash by a linear search for a row matching both name and kind, falling
 * back to the initial cash.
 */
#include "scenes/SpecialSeatNames.h"

#include "core/Saturate.h"

#include <array>

namespace scenes {
namespace {

struct SpecialName {
    std::string_view name;
    bool computer;
    // starting cash = initial cash x factor + bonus
    std::int64_t factor;
    std::int64_t bonus;
};

constexpr std::array<SpecialName, 3> kSpecialNames{{
    {"Pelko", true, 0, 50000},
    {"Mirusan", false, 5, 0},
    {"Mossy Glade", false, 1, 300000},
}};

} // namespace

std::int32_t SpecialSeatNames::StartingCash(std::string_view name, PlayerSelectState seat, std::int32_t initialCash) {
    // Any state but AI_PLAYER counts as not computer.
    const bool computer = seat == PlayerSelectState::AI_PLAYER;
    // The 64-bit factor widens the product, so it cannot overflow before the clamp.
    for (const SpecialName& special : kSpecialNames)
        if (special.name == name && special.computer == computer)
            return SaturateToInt32(initialCash * special.factor + special.bonus);
    return initialCash;
}

} // namespace scenes
