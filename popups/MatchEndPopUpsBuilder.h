#pragma once
// Makes the dialogs at the end of a player's road and of the match under the
// screen canvas, each hidden, placed from the layout table in the source
// file: the debt dialog, the bankruptcy notice and the end-of-match dialog
// with its ranking.

#include "popups/BankruptcyPopUp.h"
#include "popups/DebtPopUp.h"
#include "popups/DialogParts.h"
#include "popups/EndGamePopUp.h"

namespace popups {

class MatchScreen;

struct MatchEndPopUps {
    DebtPopUp& debt;
    BankruptcyPopUp& bankruptcy;
    EndGamePopUp& endGame;
};

class MatchEndPopUpsBuilder {
public:
    static MatchEndPopUps Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen);
};

} // namespace popups
