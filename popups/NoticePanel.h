#pragma once
// The ten panels of the match notices, by their index among the notices
// dialog's nested panels.

#include <cstddef>

namespace popups {

enum class NoticePanel : std::size_t {
    Doubles = 0,
    Card = 1,
    Jailed = 2,
    Dice = 3,
    Tax = 4,
    TurnBanner = 5,
    MunicipalAuction = 6,
    Bail = 7,
    AuctionWinner = 8,
    TradeResult = 9,
};

inline constexpr std::size_t kNoticePanelCount = 10;

} // namespace popups
