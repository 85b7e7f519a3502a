/*
 * Stands in for the match screen in card tests, over a Game that the test owns. Questions about
 * the current player and a tile's position go to that match, while the others get fixed answers.
 * Two calls raise counters and one sets a flag, which the test reads directly after driving a
 * card; the remaining commands do nothing.
 */
#pragma once
// Test helper: the match screen as far as the property and rent cards reach
// it, over a match; it counts the calls their tests look at.

#include "app/Palette.h"
#include "core/Game.h"
#include "core/Tiles/Tile.h"
#include "popups/MatchScreen.h"

#include <stdexcept>

namespace popups::testing {

// A pure virtual function added to MatchScreen needs an override here too, or the class can no
// longer be instantiated.
class CardScreenFake : public MatchScreen {
public:
    explicit CardScreenFake(Game& game) : game(game) {}
    Game& GetGame() const override { return game; }
    bool ActualPlayerIsIA() const override { return false; }
    int GetActualPlayerIndex() const override { return game.GetActualPlayerIndex(); }
    // Gives 0 whichever player is asked about, so a test cannot tell players apart by this index.
    int GetPlayerIndex(const Player&) const override { return 0; }
    int GetTilePosition(const Tile& tile) const override { return tile.GetBoardIndex(); }
    // The same band colour for any tile, so the colour on a card says nothing about its street.
    engine::Color BandColorOf(const Tile&) const override { return app::palette::kStreetBands[1]; }
    // There is no transform to return a reference to, so a card that asks for one fails its test
    // loudly.
    engine::Transform& GetTileTransform(const Tile&) const override { throw std::logic_error("no tile views"); }
    void DrawBuildings(const Tile&) override {}
    void DrawTempBuildings(const Tile&, std::int32_t, const Player&) override {}
    void ShowTileIndicator(const Tile&, bool) override {}
    void HideAllTileIndicators() override {}
    void ShowBuildButtons(const Tile&, std::function<void()>, std::function<void()>) override {}
    void HideBuildButtons(const Tile&) override {}
    void ShowJailBars(bool) override {}
    void MoveCameraTo(const engine::Transform&, float) override {}
    void FocusCameraOnPlayer(const Player&) override {}
    void MoveCameraToNextTile() override {}
    void MoveCameraToPreviousTile() override {}
    void ResetCamera(float) override { ++cameraResets; }
    void RefreshPlayerPanel() override {}
    void AnimateMoney(const Player&, std::int32_t) override {}
    void TransferMoneyWhenBuy(const Player&, engine::Vector2) override {}
    void TransferMoneyCard(engine::Vector2, std::int32_t) override {}
    void RefreshTurnButtons() override {}
    void AbleAllButtons() override {}
    void AblePlayersDataButtons() override {}
    void OpenPlayersSheet(const Player&) override {}
    void OpenTradePopUp(PopUp&) override {}
    void Admin(PopUp&) override {}
    void AdministerPurchase(PopUp&) override { ++purchasesAdministered; }
    void OpenDataForAuction(PopUp&) override {}
    void CloseAuctionPopUp() override {}
    void AdminReset() override {}
    void HighlightBoardToMove() override {}
    void SetMovingSpeed() override {}
    // Nothing here clears the flag again; a test that needs a second look resets it itself.
    void MarkNextAuctionAsPlayers() override { playersAuction = true; }
    void PlayerGoBankrupt(Player&) override {}
    void CheckPlayerMoneyForDebt(Player&) override {}

    // Held by reference and not owned: the match must outlive this screen.
    Game& game;
    int cameraResets = 0;
    int purchasesAdministered = 0;
    bool playersAuction = false;
};

} // namespace popups::testing
