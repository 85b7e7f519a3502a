#pragma once
// The scene controller of the match screen "InGame". It makes sure a match
// exists (four default seats when none is held), builds the board view, the
// tokens and the player panel for it, and plays it on screen: it answers the
// rules engine's events with what a player sees (the walk, the notices, the
// counts and coins, the dialogs) and carries out the one host protocol
// (core/host) by calling it, pacing each of the protocol's steps behind what
// is shown. It decides no rule and saves nothing.
//
// Pacing: a step paced as Shown (most hand-backs) runs once the screen is at
// rest: no token walks, no reaction is waiting for a walk, no jail sequence
// runs and no managed dialog is open (a person's roulette awaiting its second
// spin after a double bid holds nothing back). A computer player's buy or auction
// request waits for the walk and for the auction board to be gone; its throw
// for no dialog to be open; its end of turn 0.5 s. The bidding of an auction
// opens 0.2 s after its board. Each pacing routine runs its action once.
//
// Start-up order: the screen's handlers subscribe first, then the protocol
// (its own handlers, each computer player, then the match's jail check), so
// on every event the screen shows before the protocol answers.
//
// Implementation files, by concern:
//   GameViewController.cpp            start-up, the fallback match, the tokens, lifetime
//   GameViewControllerPacing.cpp      the protocol's steps, the roll and the walks, the jail sequence
//   GameViewControllerHandlers.cpp    what each engine event shows
//   GameViewControllerCards.cpp       drawn cards, the roulette
//   GameViewControllerOperations.cpp  roll, pass, bail, the magic dice, the move speed, the debt flow
//   GameViewControllerPurchase.cpp    the property card, the rent card, the auction board
//   GameViewControllerAdmin.cpp       building, selling and mortgaging
//   GameViewControllerTrade.cpp       trading between seats
//   GameViewControllerSheets.cpp      the players' sheet and the options
//   GameViewControllerScreen.cpp      the board, camera and panel services of MatchScreen

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewController.h"
#include "base/ConnectionBag.h"
#include "base/Event.h"
#include "core/Actions/PlayerActions/PlayerAction.h"
#include "core/host/HostFrontEnd.h"
#include "core/host/HostProtocol.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Animator.h"
#include "core/ColorType.h"
#include "match/TurnButtons.h"
#include "popups/MatchScreen.h"

#include <nlohmann/json.hpp>

#include <functional>

class Auction;
class Card;
class Game;
class GameConfig;
class ObtainableTile;
class Player;
class Tile;
class Trade;

namespace popups {
class AdminPopUp;
class AuctionPopUp;
class BankruptcyPopUp;
class BuyTilePopUp;
class DebtPopUp;
class EndGamePopUp;
class PayPopUp;
class RoulettePopUp;
class TileDataPopUp;
class TradePopUp;
class NotificationsPopUp;
class OptionsPopUp;
class PlayersDataPopUp;
} // namespace popups

namespace match {

class CameraController;
class Dices;
class GUIBoard;
class GUIPlayer;
class GUITile;
class InGamePlayerGUI;
class TokenLayer;

class GameViewController : public app::ViewController,
                           public HostFrontEnd,
                           public popups::MatchScreen,
                           public TurnButtons {
public:
    // The fallback match's seats, in turn order.
    struct DefaultSeat {
        const char* name;
        bool computer;
        ColorType color;
    };
    static constexpr DefaultSeat kDefaultSeats[4] = {{"Mr. Vossinga", false, ColorType::Yellow},
                                                     {"Mr. Pelkinga", false, ColorType::Green},
                                                     {"Mr. Quimbles", true, ColorType::Gray},
                                                     {"Mr. Tobringa", false, ColorType::Red}};
    static constexpr float kComputerEndTurnDelay = 0.5f;
    static constexpr float kAuctionStartDelay = 0.2f;
    static constexpr float kPathHighlightStep = 0.08f;
    static constexpr float kMagicDiceHighlightStep = 0.07f;
    static constexpr float kRouletteSpin = 2.0f;

    // ---- Set when the scene is built (the InGame scene builder)
    engine::Ref<GUIBoard> guiBoard;
    engine::Ref<CameraController> cameraController;
    engine::Ref<InGamePlayerGUI> playerGUI;
    engine::Ref<Dices> dices;
    engine::Ref<popups::NotificationsPopUp> notificationsPopUp;
    engine::Ref<popups::DebtPopUp> debtPopUp;
    engine::Ref<popups::BankruptcyPopUp> bankruptcyPopUp;
    engine::Ref<popups::EndGamePopUp> endGamePopUp;
    engine::Ref<popups::OptionsPopUp> optionsPopUp;
    engine::Ref<popups::PlayersDataPopUp> playersDataPopUp;
    engine::Ref<popups::AdminPopUp> adminPopUp;
    engine::Ref<popups::PayPopUp> payPopUp;
    engine::Ref<popups::TileDataPopUp> tileDataPopUp;
    engine::Ref<popups::BuyTilePopUp> buyTilePopUp;
    engine::Ref<popups::AuctionPopUp> auctionPopUp;
    engine::Ref<popups::RoulettePopUp> roulettePopUp;
    engine::Ref<popups::TradePopUp> tradePopUp;
    // Where the tokens stand (their holder and the spare layouts).
    engine::Ref<TokenLayer> tokenLayer;
    engine::Prefab playerPrefab;
    // Token pictures: index 0 red, 1 yellow, 2 green, 3 gray.
    std::vector<std::shared_ptr<engine::Sprite>> playerPrefabSprites;
    // The jail bars over the board; its state's length paces the jail sequence.
    engine::Ref<engine::Animator> jailObj;
    // The board document and the built-in rules, for the fallback match.
    std::function<nlohmann::ordered_json()> boardDocument;
    std::function<nlohmann::ordered_json()> builtInRules;

    // ---- State
    // One token per player of the match, in the match's order.
    std::vector<GUIPlayer*> players;
    std::map<ColorType, std::shared_ptr<engine::Sprite>> colors;
    // The next auction was chosen by a player: it opens without the bank's notice.
    static thread_local bool isPlayerAuction;
    // The throw being walked sent the player to jail, so the token walks it.
    bool jailedThisTurn = false;

    GameViewController();
    ~GameViewController() override;

    // ---- Start-up (GameViewController.cpp)
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SuscribeToGameEvents();
    void Initialize();
    void InitializePlayers();
    void OnStartGame(Game& game);
    void BuyRandomTiles(Game& game);
    void RemovePlayer(Player& player);
    void CheckOffsetPlayer();
    GUIPlayer* TokenOf(const Player& player) const;

    // ---- TurnButtons (GameViewControllerOperations.cpp)
    void ThrowDices() override;
    void NextPlayer() override;
    void PayJail() override;
    void OpenTradePopUp() override;
    void Admin() override;
    void OpenOptionsPopUp() override;
    void OpenPlayersDataPopUp(int index) override;
    void CloseAdminPopUpWithoutSaving() override;

    // ---- The options and the back key (GameViewControllerSheets.cpp)
    void CloseDarkBackground();
    // The back key: closes the options (or their save question) when they
    // are shown, else opens them unless the dark background is up.
    void DarkBackGroundClosePopUps() override;
    void AddPopUpsToList() override;
    // The options stored new settings: every token takes the stored step time.
    void OnSavingChanges();
    // A click on a tile view: the administration of its tile.
    void TileButtonAction(GUITile& guiTile);

    // ---- The debt flow
    void OnPlayerHasNegativeCash(Player& player);

    // ---- Moves (GameViewControllerPacing.cpp)
    // The faces read by the dice (or chosen with the magic dice).
    void MovePlayer(std::vector<int> dices, bool isDoble);

    // ---- HostFrontEnd
    void Schedule(Pace pace, HostStep step) override;
    void RollDice(Player& player) override;
    std::int32_t RouletteStake(Player& player, std::int32_t lowest, std::int32_t highest) override;
    void SpinRoulette(Player& player) override;
    void ShowCard(Player& drawer, Card& card) override;
    void CashMovedUnannounced(Player& player, std::int32_t delta) override;
    void Fault(std::string message) override;

    // ---- popups::MatchScreen
    Game& GetGame() const override;
    bool ActualPlayerIsIA() const override;
    int GetActualPlayerIndex() const override;
    int GetPlayerIndex(const Player& player) const override;
    int GetTilePosition(const Tile& tile) const override;
    engine::Color BandColorOf(const Tile& tile) const override;
    engine::Transform& GetTileTransform(const Tile& tile) const override;
    void DrawBuildings(const Tile& tile) override;
    void DrawTempBuildings(const Tile& tile, std::int32_t amount, const Player& player) override;
    void ShowTileIndicator(const Tile& tile, bool shown) override;
    void HideAllTileIndicators() override;
    void ShowBuildButtons(const Tile& tile, std::function<void()> plus, std::function<void()> minus) override;
    void HideBuildButtons(const Tile& tile) override;
    void ShowJailBars(bool shown) override;
    void MoveCameraTo(const engine::Transform& target, float seconds) override;
    void FocusCameraOnPlayer(const Player& player) override;
    void MoveCameraToNextTile() override;
    void MoveCameraToPreviousTile() override;
    void ResetCamera(float seconds) override;
    void RefreshPlayerPanel() override;
    void AnimateMoney(const Player& player, std::int32_t amount) override;
    void TransferMoneyWhenBuy(const Player& player, engine::Vector2 endPoint) override;
    void TransferMoneyCard(engine::Vector2 endPoint, std::int32_t amount) override;
    void RefreshTurnButtons() override;
    void AbleAllButtons() override;
    void AblePlayersDataButtons() override;
    void OpenPlayersSheet(const Player& shownFirst) override;
    void OpenTradePopUp(popups::PopUp& caller) override;
    void Admin(popups::PopUp& caller) override;
    void AdministerPurchase(popups::PopUp& boughtCard) override;
    void OpenDataForAuction(popups::PopUp& caller) override;
    void CloseAuctionPopUp() override;
    void AdminReset() override;
    void HighlightBoardToMove() override;
    void SetMovingSpeed() override;
    void MarkNextAuctionAsPlayers() override;
    void CarryOutBid(std::function<void()> decision) override;
    void PlayerGoBankrupt(Player& player) override;
    void CheckPlayerMoneyForDebt(Player& player) override;
    // The debt re-check of the player on turn, when the trade dialog closes.
    void CheckPlayerMoneyAfterTrade();

    HostProtocol& GetProtocol() { return protocol; }
    // Whether the screen is at rest (what a step paced as Shown waits for).
    bool AtRest() const;
    // What the screen waits for now, one line each (for a stall report).
    std::vector<std::string> Describe() const;
    // Cash moved that no event of the match announces (for a watcher of the match).
    base::Event<Player&, std::int32_t> onUnreportedCashChange;
    // The first breach of the protocol met (empty while none).
    const std::string& Failure() const { return failure; }

private:
    struct WaitingStep {
        Pace pace;
        HostStep step;
        double readyAt = 0; // game time from which a timed pace may run
    };

    // ---- Pacing (GameViewControllerPacing.cpp)
    bool MayRun(const WaitingStep& waiting) const;
    void RunSteps();
    // Starts the timed close of the dice notices still showing.
    void CloseShowingDiceNotices();
    bool AnyTokenMoving() const;
    // Runs `action` once no token walks (one frame later still when asked).
    void WaitForPlayersToMove(std::function<void()> action, bool waitForEndOfFrame = false);
    engine::Routine WaitForPlayersToMoveRoutine(std::function<void()> action, bool waitForEndOfFrame);
    void ActivateHightlightAnimInTime(GUITile& guiTile, float t);
    void DeActivateMoveLayOuts();
    // Walks the token of the player on turn `amount` tiles from `startIndex`.
    void WalkToken(Player& player, int startIndex, int amount);
    void OnJailed(Player& player);
    void OnJailForDoubleDice(Player& player);
    // The token's step to the jail corner, then the jail bars' animation.
    void StepToJail(Player& player);
    engine::Routine WaitForAnimation();
    // Shows a dialog the match waits on once no dialog shows or waits: a
    // dialog that shows drops those waiting in the queue.
    void ShowWhenFree(std::function<void()> show);
    engine::Routine ShowWhenFreeRoutine(std::function<void()> show);

    // ---- Handlers (GameViewControllerHandlers.cpp)
    void SubscribeTurns();
    void SubscribeLandings();
    void SubscribeMoney();
    void SubscribeDealings();
    void SubscribeRequests();
    void OnPlayerStartTurnBeforeMove(Game& game);
    // Takes a dialog out of the queue and closes it if it shows.
    void WithdrawDialog(popups::PopUp& dialog);
    void OnDoubleDice(Game& game);
    void OpenAuctionBoard(const std::shared_ptr<Auction>& auction, Player& firstBidder);
    void CountRent(Player& occupier, Player& owner, std::int32_t amount);
    void CountBankChange(Player& player, std::int32_t amount);
    void UpdateGUIFromTrade(const Trade& trade);
    // A computer player's offer to a person opens the trade dialog on it.
    void OnPlayerMakesOffer(const std::shared_ptr<Trade>& trade);
    // The trade dialog offered by `offering`, from inside `caller`, which
    // comes back when the dialog closes (the debt dialog while the debt stands).
    void OpenTradeFrom(popups::PopUp& caller, Player& offering);
    // The owner marker and the buildings of the tile's view.
    void MarkOwner(const Tile& tile, const Player& owner);

    // ---- Purchase (GameViewControllerPurchase.cpp)
    // A person on an unowned property: the property card once he stands there.
    void OfferProperty(const PlayerActions& actions, ObtainableTile& tile);
    void OnTileBought(const ObtainableTile& tile);
    // What a person pays on landing (0 on a mortgaged property), on the rent card.
    void ShowPayment(Player& occupier, Player& owner, std::int32_t amount, const ObtainableTile& tile,
                     std::function<void()> continuation);
    void OnAuctionEnded(Player* winner, ObtainableTile& tile, std::int32_t bid);

    // ---- Cards (GameViewControllerCards.cpp)
    void OnPlayerGetCard();
    void SubscribeRoulette();
    // A person's roulette dialog; leaving it hands back once it is gone.
    void OpenRoulette();
    // Carries the card out through the protocol and shows what it changed.
    void CarryOutCard(Player& drawer, Card& card, HostProtocol::CardAnswer answer);

    // ---- Operations (GameViewControllerOperations.cpp)
    void CheckDebt(Player& player);

    // ---- Administration (GameViewControllerAdmin.cpp)
    // The administration of the tile view, the camera turned to its group.
    void Admin(const engine::Transform& focusTarget, GUITile& guiTile);
    // The administration of the tile under the player's token.
    void AdminAt(const Player& player);
    // From inside `caller`, acting for `acting` (none: the player on turn);
    // the caller comes back when the administration closes.
    void AdminFrom(popups::PopUp& caller, Player* acting);

    // ---- Board and panel (GameViewControllerScreen.cpp)
    GUITile& TileViewOf(const Tile& tile) const;
    void TransferMoneyFromPlayers(const Player& payer, const Player& receiver);
    void UnableButtons();
    void HidePassButton();
    void AnimateMoneyPayRent(const Player& occupier, const Player& owner, std::int32_t amount);

    HostProtocol protocol;
    base::ConnectionBag connections;
    std::vector<WaitingStep> steps;
    // Reactions started that wait for a walk to end.
    int reactionsWaiting = 0;
    bool jailSequenceRunning = false;
    // Shows under way that a step must wait for: a throw being read and
    // shown, the roulette spinning.
    int timedShows = 0;
    // Engine moves under way (a throw, a card carried out).
    int engineMoves = 0;
    // The next throw is the magic dice's.
    bool trickThrow = false;
    // When the auction board opened (it stays open until the auction ends).
    bool auctionBoardOpen = false;
    double auctionBoardOpenedAt = 0;
    bool diceNoticesClosing = false;
    // A person's roulette after a double bid waits for the protocol's next
    // spin; its dialog holds nothing back until then.
    bool rouletteAwaitsSpin = false;
    std::string failure;
};

} // namespace match
