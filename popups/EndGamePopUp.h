#pragma once
// The end of a match: the winner apart, then the ranking of the players who
// lost, the last to lose second. Showing it closes the match's bookkeeping:
// the end-of-match report goes out at once, a saved match is deleted (a
// finished match cannot be continued) and, once the ranking is filled, the
// match's events are cleared. Its button leads back to the main menu.

#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/PopUp.h"

#include <functional>
#include <vector>

class Game;

namespace popups {

class EndGamePopUp : public PopUp {
public:
    // ---- Set when the scene is built
    engine::Ref<engine::Text> winnerName;
    engine::Ref<engine::Image> winnerBanner;
    engine::Ref<engine::Button> deatailsBtn;
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::Image> carWinnerColor;
    // Slot s shows rank s + 2; one slot per player who can lose.
    std::vector<engine::Ref<engine::Image>> bannerHolder;
    std::vector<engine::Ref<engine::Text>> playerPosition;
    std::vector<engine::Ref<engine::Text>> PlayerName;
    // Sends the end-of-match report (the analytics' "Match:End").
    std::function<void()> matchEndReport;

    void Init(Game& game);
    void GoToMainMenu();

private:
    void FillRanking(const Game& game);
};

} // namespace popups
