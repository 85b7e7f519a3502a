#pragma once
// What the match dialogs ask of the match screen, which implements it (the
// dialogs sit below the screen, so they reach it only through this): whether
// a computer player is on turn, seat indexes, the board's tiles (where they
// stand, their buildings drawn for real or as a proposal, their selection
// and build buttons), the camera's moves, the player panel's counts, coins
// and turn buttons, and the operations that dialog buttons are bound to
// (trade, administration, auction details, magic dice, bankruptcy, debt).
// Everything runs on the main thread, from a button or a dialog's call.

#include "engine/runtime/Color.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/Vector2.h"

#include <cstdint>
#include <functional>

class Game;
class Player;
class Tile;

namespace popups {

class PopUp;

class MatchScreen {
public:
    // Where the coins of a money change fly to or from, in the player
    // panel's anchored coordinates.
    static constexpr engine::Vector2 kPurchasePoint{543, -670}; // purchases and mortgages
    static constexpr engine::Vector2 kBankPoint{550, -685};     // auctions, salary, taxes, roulette, cards
    static constexpr engine::Vector2 kBailPoint{550, -770};

    virtual ~MatchScreen() = default;

    // ---- The match and its seats
    virtual Game& GetGame() const = 0;
    // The player on turn exists and is a computer player.
    virtual bool ActualPlayerIsIA() const = 0;
    // Indexes in the match's player list; -1 for a player not in it.
    virtual int GetActualPlayerIndex() const = 0;
    virtual int GetPlayerIndex(const Player& player) const = 0;

    // ---- The board's tiles (a tile of the match's board)
    // Its board index.
    virtual int GetTilePosition(const Tile& tile) const = 0;
    // Its band colour on the board (a street's group colour, the companies' grey).
    virtual engine::Color BandColorOf(const Tile& tile) const = 0;
    // Its tile view's transform (the camera's focus target).
    virtual engine::Transform& GetTileTransform(const Tile& tile) const = 0;
    // Its real buildings and mortgage mark, from the match.
    virtual void DrawBuildings(const Tile& tile) = 0;
    // A proposed building count, in the player's colour.
    virtual void DrawTempBuildings(const Tile& tile, std::int32_t amount, const Player& player) = 0;
    virtual void ShowTileIndicator(const Tile& tile, bool shown) = 0;
    virtual void HideAllTileIndicators() = 0;
    // The tile's plus and minus build buttons, each running its action once
    // per press; hidden again with HideBuildButtons.
    virtual void ShowBuildButtons(const Tile& tile, std::function<void()> plus, std::function<void()> minus) = 0;
    virtual void HideBuildButtons(const Tile& tile) = 0;
    // The jail bars over the board.
    virtual void ShowJailBars(bool shown) = 0;

    // ---- The camera
    virtual void MoveCameraTo(const engine::Transform& target, float seconds) = 0;
    virtual void FocusCameraOnPlayer(const Player& player) = 0;
    // One tile view forward or back from where the camera was last sent.
    virtual void MoveCameraToNextTile() = 0;
    virtual void MoveCameraToPreviousTile() = 0;
    // Back to the starting pose of the match scene.
    virtual void ResetCamera(float seconds) = 0;

    // ---- The player panel
    // Redraws the seats from the match (after every change of cash, owner or turn).
    virtual void RefreshPlayerPanel() = 0;
    // The player's cash text counts to his cash from his cash less `amount`.
    virtual void AnimateMoney(const Player& player, std::int32_t amount) = 0;
    // Coins from the player's banner to `endPoint` (none while a computer player is on turn).
    virtual void TransferMoneyWhenBuy(const Player& player, engine::Vector2 endPoint) = 0;
    // Coins between `endPoint` and the panel's first seat: to the seat when
    // `amount` is above 0, from it otherwise.
    virtual void TransferMoneyCard(engine::Vector2 endPoint, std::int32_t amount) = 0;
    // The turn buttons as the turn's phase allows (before the roll, jailed,
    // on the last jailed turn, after the move).
    virtual void RefreshTurnButtons() = 0;
    // Every turn and seat button interactable again.
    virtual void AbleAllButtons() = 0;
    // The seats' buttons that open the players' sheet interactable again.
    virtual void AblePlayersDataButtons() = 0;
    // Opens the players' sheet on the player.
    virtual void OpenPlayersSheet(const Player& shownFirst) = 0;

    // ---- Operations bound to dialog buttons
    // The trade dialog; `caller` is closed and comes back when the trade dialog closes.
    virtual void OpenTradePopUp(PopUp& caller) = 0;
    // The administration dialog for the tile under the token on turn; `caller` as above.
    virtual void Admin(PopUp& caller) = 0;
    // The administration dialog for the tile just bought by the player on
    // turn, opened from the bought-tile card, which it closes at once: the
    // card's camera reset is dropped (the administration's close resets the
    // camera instead) and nothing comes back after.
    virtual void AdministerPurchase(PopUp& boughtCard) = 0;
    // The auctioned tile's property card, read-only; the auction board comes back after.
    virtual void OpenDataForAuction(PopUp& caller) = 0;
    virtual void CloseAuctionPopUp() = 0;
    // The administration's camera on the tile under the token on turn.
    virtual void AdminReset() = 0;
    // The magic dice: the tiles 3 to 11 ahead are lit as move targets.
    virtual void HighlightBoardToMove() = 0;
    // Switches the tokens' step time between the default and the fast one.
    virtual void SetMovingSpeed() = 0;
    // The next auction was chosen by a player: it opens without the bank's notice.
    virtual void MarkNextAuctionAsPlayers() = 0;
    // Carries out a bidder's decision on the running auction after those
    // already under way, never nested inside one (a screen without a queue
    // carries it out at once).
    virtual void CarryOutBid(std::function<void()> decision) { decision(); }
    // The player declares bankruptcy.
    virtual void PlayerGoBankrupt(Player& player) = 0;
    // Closes the debt dialog once the player's cash is 0 or more.
    virtual void CheckPlayerMoneyForDebt(Player& player) = 0;
};

} // namespace popups
