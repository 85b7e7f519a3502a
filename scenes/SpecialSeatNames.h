#pragma once
// The special seat names of a new match, in one table: a seat whose name is
// exactly one of these (case-sensitive) and that holds the right kind of
// player starts with other cash than the rules' initial cash. Any other seat
// starts with the initial cash.
//
//   name           seat       starting cash
//   "Pelko"        computer   50000
//   "Mirusan"      human      five times the initial cash
//   "Mossy Glade"  human      the initial cash + 300000

#include "scenes/PlayerSelectState.h"

#include <cstdint>
#include <string_view>

namespace scenes {

class SpecialSeatNames {
public:
    // Clamped to the 32-bit range.
    static std::int32_t StartingCash(std::string_view name, PlayerSelectState seat, std::int32_t initialCash);
};

} // namespace scenes
