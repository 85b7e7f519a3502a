#pragma once
// The player panel, the match screen's head-up display: one banner per seat
// with its cash and jail icon, ordered so that the player on turn is always
// in the first slot, that player's name, the turn buttons in the state the
// turn's phase allows, and the banners' buttons that open the players'
// sheet. Money changes count on the cash texts (NumberAnimator) and fly as
// ten coins (CoinsAnimation). It reads the match through the players it is
// given and decides nothing; its buttons call the match screen
// (TurnButtons). The parts are made by InGamePlayerGUIBuilder.
//
// Points of the coin flights are anchored positions of the coins' layer
// (from the screen's top-left corner, y up).

#include <map>
#include <memory>
#include <vector>

#include "core/Game.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpenCloseAnimation.h"
#include "engine/ui/Text.h"
#include "match/TurnButtons.h"

class Player;

namespace match {

class GUIPlayer;

class InGamePlayerGUI : public engine::Component {
public:
    static constexpr int kCoinsPerFlight = 10;
    // Where buy coins start when the payer has no slot.
    static constexpr engine::Vector2 kDefaultCoinStart{727, -90};
    static constexpr float kCountSeconds = 1;

    // ---- Set when the scene is built (InGamePlayerGUIBuilder); one per slot.
    engine::Ref<engine::Text> playerName;
    std::vector<engine::Ref<engine::Text>> playersCash;
    std::vector<engine::Ref<engine::Image>> playerBanners;
    std::vector<engine::Ref<engine::Button>> playersDataButtons;
    std::vector<engine::Ref<engine::Image>> playersJailIcon;
    engine::Ref<engine::SceneObject> topBanner;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> centerButton;
    // The roll button.
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::Button> passButton;
    engine::Ref<engine::SceneObject> jailButton;
    engine::Ref<engine::OpenCloseAnimation> mask;
    engine::Ref<engine::Image> playerDataMaskOpen;
    // ---- Set by the match screen
    TurnButtons* gameViewController = nullptr;
    // The jail bars over the board.
    engine::Ref<engine::SceneObject> jailBars;
    std::vector<GUIPlayer*> players;

    // The match's player index to its slot, rebuilt by UpdateData.
    std::map<int, int> indexDictionary;

    // Reorders and redraws the slots for the match's full player list (lost
    // players included); the texts are rewritten once every count has ended.
    void UpdateData(const Game::Players& matchPlayers);

    // Turn-button states; each ends by locking the panel while a computer
    // player is on turn.
    void OnStartTurnBeforeMove();
    void OnStartTurnAfterMove();
    void AbleButtonsAndJail();
    void AbleButtonsAndJailWithoutDices();
    void AbleAllButtons();
    void AblePlayersDataButtons();
    void UnableButtons();
    void CheckIfIsIaPlayer();

    // Counts the slot's cash from cash - amount to the cash.
    void AnimateMoney(const Player& player, int playerIndex, std::int32_t amount);
    void AnimateMoneyPayRent(const Player& occupier, const Player& owner, int playerIndexOccupier, int playerIndexOwner,
                             std::int32_t amount);
    // Ten coins from the payer's place to `endPos`; none while a computer player is on turn.
    void TransferMoneyWhenBuy(int fromPlayerIndex, engine::Vector2 endPos);
    // Ten coins between the first slot's cash and `endPos`: out of the panel
    // for a payment (amount <= 0), into it otherwise.
    void TransferMoneyCard(int fromPlayerIndex, engine::Vector2 endPos, std::int32_t amount);
    // Coins between another seat and the first slot, for each side that
    // has a slot other than the first. The indexes' slots are looked up.
    void TransferMoneyFromplayers(int fromPlayerIndex, int toPlayerIndex, std::int32_t amount);

    // The first token whose player is `player`, or null.
    GUIPlayer* GetGuiPlayer(const Player& player) const;
    void SetGuiPlayers(std::vector<GUIPlayer*> tokens) { players = std::move(tokens); }
    // Clicks the first slot's banner (the sheet of the player on turn).
    void SimulatePlayerDataButton();

    // Where a slot's cash text stands, as a point of the coins' layer.
    engine::Vector2 CashPoint(int slot) const;

private:
    struct ButtonStates {
        bool passShown, passOn, rollShown, jailShown;
    };
    void ApplyStates(const ButtonStates& states);
    void SetAllInteractable(bool interactable);
    void OpenSheetFromSlot(int gameIndex, engine::Color color);
    engine::Routine RefreshWhenCountsEnd(std::vector<const Player*> slotPlayers);
    void Count(int playerIndex, float from, float to);
    void FlyCoins(bool good, engine::Vector2 start, engine::Vector2 end);
    int SlotOf(int playerIndex) const;
    const Player* PlayerOnTurn() const;
};

} // namespace match
