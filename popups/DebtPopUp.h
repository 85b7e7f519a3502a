#pragma once
// The way out offered to a person whose cash fell below zero: negotiate a
// trade, administer (sell buildings), mortgage through the players' sheet,
// or declare bankruptcy, with the debt shown. The match screen opens it on
// the negative-cash notice and closes it once the cash is back at 0 or more.
// Every way out acts for the debtor, who need not be the player on turn.

#include "engine/runtime/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/PopUp.h"

#include <functional>

class Player;

namespace popups {

class MatchScreen;

class DebtPopUp : public PopUp {
public:
    // ---- Set when the scene is built
    engine::Ref<engine::Text> playerMoney;
    engine::Ref<engine::Button> negociate;
    engine::Ref<engine::Button> admin;
    engine::Ref<engine::Button> redempt;
    engine::Ref<engine::Button> mortgage;
    engine::Ref<engine::Animator> debtPopupAnim;
    MatchScreen* gameViewController = nullptr;

    // Opens the dialog for the debtor with the screen's three ways out; each
    // button acts once per showing.
    void SetDebtPopUp(Player& player, Action negotiateAction, Action adminAction,
                      std::function<void(Player&)> redemptAction);

private:
    // The animated close, then `after`.
    void DebtClose(Action after);
};

} // namespace popups
