#pragma once
// Test helper: plays every person's seat of a match on the screen with the
// pointer alone, one press at a time, as a plain player would: the turn
// banner, the roll, every notice, the property card (buys when he can, else
// sends it to auction), the bought-tile card, the rent card, the auction
// board (one bid, then a withdrawal once outbid), the roulette (leaves it),
// jail (throws, or pays the bail when he must), the pass, a debt (declares
// bankruptcy) and a computer player's trade offer (refuses it).
//
// One small handler per dialog, tried in turn; a new dialog gets its own
// handler in the list of Act().
//
//     ClickingHuman person(screen);
//     EXPECT_TRUE(person.PlayUntil([&] { return screen.EndOfMatchShown(); }, 600));

#include "scenes/testing/PlayedScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace engine {
class Button;
}

namespace scenes {

class ClickingHuman {
public:
    explicit ClickingHuman(PlayedScreen& screen) : screen_(screen) {}

    // Presses the first button that waits for a person now; false when none does.
    bool Act();
    // Frames and presses until `done`; fails with the screen's stall report
    // when nothing waits for him and `done` has not come within
    // `stallSeconds`, or when his presses no longer end the match.
    testing::AssertionResult PlayUntil(const std::function<bool()>& done, double stallSeconds);
    int Presses() const { return presses_; }

private:
    bool Press(engine::Button* button);
    bool Press(std::string_view path);
    bool PersonOnTurn() const;

    bool Notices();
    bool PropertyCard();
    bool RentCard();
    bool AuctionBoard();
    bool Roulette();
    bool Debt();
    bool TradeOffer();
    bool TurnButtons();

    PlayedScreen& screen_;
    int presses_ = 0;
};

} // namespace scenes
