/*
 * Stands in for the match screen in dialog tests. Questions about players and tile positions are
 * answered from the Game given at construction, while board, camera and money effects are written
 * into public maps and counters. A test drives a dialog, then reads those fields or calls the plus
 * and minus actions kept for a tile. The maps are keyed by a tile's address, so a lookup needs the
 * very object the dialog used.
 */
#pragma once
// The match screen as far as the building, auction and roulette dialogs
// reach it in their tests: it answers from the match, holds the board's build
// buttons so a test can press them, and counts the calls a test checks.

#include "app/Palette.h"
#include "core/Game.h"
#include "core/Tiles/Tile.h"
#include "popups/MatchScreen.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace popups::testing {

class FakeMatchScreen : public MatchScreen {
public:
    // The two actions a dialog hands over for one tile; a test calls them in place of pressing
    // buttons on the board.
    struct BuildButtons {
        std::function<void()> plus, minus;
    };

    explicit FakeMatchScreen(Game& game) : game(game) {}
    Game& GetGame() const override { return game; }
    bool ActualPlayerIsIA() const override { return false; }
    int GetActualPlayerIndex() const override { return game.GetActualPlayerIndex(); }
    // Players are compared by address, so a copy of a player is not found. The second player in
    // the match's list gives 1.
    int GetPlayerIndex(const Player& player) const override {
        const Game::Players& players = game.GetPlayers();
        for (std::size_t i = 0; i < players.size(); ++i)
            if (players[i].get() == &player) return static_cast<int>(i);
        // Not a player of this match.
        return -1;
    }
    int GetTilePosition(const Tile& tile) const override { return tile.GetBoardIndex(); }
    // One fixed band for any tile; the street's own colour plays no part.
    engine::Color BandColorOf(const Tile&) const override { return app::palette::kStreetBands[2]; }
    engine::Transform& GetTileTransform(const Tile&) const override { throw std::logic_error("no tile views"); }
    // Real and temporary drawings share one entry per tile, so the later call wins: a temporary 3
    // followed by this call leaves -1.
    void DrawBuildings(const Tile& tile) override { drawn[&tile] = -1; }
    void DrawTempBuildings(const Tile& tile, std::int32_t amount, const Player&) override { drawn[&tile] = amount; }
    void ShowTileIndicator(const Tile&, bool) override {}
    void HideAllTileIndicators() override {}
    void ShowBuildButtons(const Tile& tile, std::function<void()> plus, std::function<void()> minus) override {
        // Showing the buttons again for the same tile replaces both earlier actions.
        buildButtons[&tile] = {std::move(plus), std::move(minus)};
    }
    // Erasing destroys both stored functions, so a reference to them taken earlier is no longer
    // valid. A tile without buttons is no error.
    void HideBuildButtons(const Tile& tile) override { buildButtons.erase(&tile); }
    void ShowJailBars(bool) override {}
    void MoveCameraTo(const engine::Transform&, float) override {}
    void FocusCameraOnPlayer(const Player&) override {}
    void MoveCameraToNextTile() override { ++cameraSteps; }
    void MoveCameraToPreviousTile() override { --cameraSteps; }
    void ResetCamera(float) override { ++cameraResets; }
    void RefreshPlayerPanel() override { ++panelRefreshes; }
    // A running sum, not a count of calls: 100 and then -100 leave 0.
    void AnimateMoney(const Player&, std::int32_t amount) override { animatedMoney += amount; }
    void TransferMoneyWhenBuy(const Player&, engine::Vector2) override { ++coinFlights; }
    void TransferMoneyCard(engine::Vector2, std::int32_t) override {}
    void RefreshTurnButtons() override {}
    void AbleAllButtons() override {}
    void AblePlayersDataButtons() override { ++playersDataAbled; }
    void OpenPlayersSheet(const Player&) override {}
    void OpenTradePopUp(PopUp&) override {}
    void Admin(PopUp&) override {}
    void AdministerPurchase(PopUp&) override {}
    void OpenDataForAuction(PopUp&) override {}
    void CloseAuctionPopUp() override {}
    void AdminReset() override { ++cameraOnToken; }
    void HighlightBoardToMove() override {}
    void SetMovingSpeed() override {}
    void MarkNextAuctionAsPlayers() override {}
    void PlayerGoBankrupt(Player&) override {}
    void CheckPlayerMoneyForDebt(Player&) override {}

    // Not owned; the match must outlive this screen.
    Game& game;
    // The count last drawn on each tile: -1 for its real buildings.
    std::map<const Tile*, std::int32_t> drawn;
    std::map<const Tile*, BuildButtons> buildButtons;
    int cameraResets = 0;
    // Tile views stepped forward less those stepped back; turns to the token.
    int cameraSteps = 0, cameraOnToken = 0;
    int playersDataAbled = 0;
    int panelRefreshes = 0;
    std::int32_t animatedMoney = 0;
    int coinFlights = 0;
};

} // namespace popups::testing
