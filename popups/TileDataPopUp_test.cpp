#include "app/BuiltInLanguageTables.h"
#include "app/GamePictures.h"
#include "app/LocalizationManager.h"
#include "app/Sizes.h"
#include "app/WidgetFactory.h"
#include "app/testing/ScreenshotScene.h"
#include "core/Tiles/BuildingTile.h"
#include "core/testing/MatchFixture.h"
#include "engine/testhost/InterfaceProbe.h"
#include "popups/MatchScreen.h"
#include "popups/PopUpManager.h"
#include "popups/TileDataPopUpBuilder.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

// The match screen as far as the property cards reach it.
class FakeScreen : public popups::MatchScreen {
public:
    explicit FakeScreen(Game& game) : game(game) {}
    Game& GetGame() const override { return game; }
    bool ActualPlayerIsIA() const override { return false; }
    int GetActualPlayerIndex() const override { return game.GetActualPlayerIndex(); }
    int GetPlayerIndex(const Player&) const override { return 0; }
    int GetTilePosition(const Tile& tile) const override { return tile.GetBoardIndex(); }
    engine::Color BandColorOf(const Tile&) const override { return app::palette::kStreetBands[1]; }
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
    void OpenPlayersSheet(const Player&) override {}
    void OpenTradePopUp(popups::PopUp&) override {}
    void Admin(popups::PopUp&) override {}
    void AdministerPurchase(popups::PopUp&) override { ++purchasesAdministered; }
    void OpenDataForAuction(popups::PopUp&) override {}
    void CloseAuctionPopUp() override {}
    void AdminReset() override {}
    void HighlightBoardToMove() override {}
    void SetMovingSpeed() override {}
    void MarkNextAuctionAsPlayers() override { playersAuction = true; }
    void PlayerGoBankrupt(Player&) override {}
    void CheckPlayerMoneyForDebt(Player&) override {}

    Game& game;
    int cameraResets = 0;
    int purchasesAdministered = 0;
    bool playersAuction = false;
};

class PropertyCard : public testing::Test {
protected:
    PropertyCard() {
        engine::SceneObject& managers = scene.host.GetRuntime().CreateObject("Managers");
        managers.AddComponent<popups::PopUpManager>();
        managers.AddComponent<app::LocalizationManager>(
            app::LocalizationManagerOptions{.gameLanguage = app::Language::English,
                                            .localizationSettings = {app::BuiltInLanguageTables::Load(assets)}});
        popups::PropertyCards cards = popups::TileDataPopUpBuilder::Build(*scene.canvas, parts, screen);
        tileData = &cards.tileData;
        bought = &cards.bought;
        manager().popUps = {tileData, bought};
        bought_ = Game::onTileBought.Connect(
            [this](Game&, Player&, ObtainableTile& tile, std::int32_t) { tileData->OnTileBought(tile); });
    }

    static popups::PopUpManager& manager() { return *popups::PopUpManager::instance(); }

    // The player on turn lands on the street, as the match screen hands it
    // to the card.
    void Land() {
        auto offered =
            Game::onEmptyObtainable.Connect([this](Game&, const PlayerActions& actions, ObtainableTile& tile) {
                tileData->SetButtonsActions(actions);
                tileData->SetTileData(tile);
            });
        match.Land(match.game().GetActualPlayer(), street);
        match.game().SetActualPlayerMoved(true);
        scene.host.RunGameSeconds(0.5);
    }

    MatchFixture match;
    BuildingTile& street = match.tile<BuildingTile>("streetA1");
    FakeScreen screen{match.game()};
    app::ScreenshotScene scene{1080, 1920};
    const engine::Resources assets{engine::Resources::DefaultAssetsFolder()};
    app::GamePictures pictures{assets, scene.fit.scale};
    app::WidgetFactory widgets{scene.host.GetRuntime(), pictures};
    popups::DialogParts parts{widgets, pictures};
    engine::InterfaceProbe probe{scene.host, scene.ui};
    popups::TileDataPopUp* tileData = nullptr;
    popups::BuyTilePopUp* bought = nullptr;
    decltype(Game::onTileBought)::Connection bought_;
};

TEST_F(PropertyCard, BuyingHandsOverToTheBoughtCardOnceAndContinueEndsTheMovePhase) {
    Land();
    ASSERT_TRUE(probe.IsShown("TileDataPopUp/Card body"));
    EXPECT_EQ(probe.TextOf("Card body/Card/Name"), "streetA1");
    scene.Shoot("PropertyCard-Offer");
    const std::int32_t cash = match.player(0).GetCash();

    ASSERT_TRUE(probe.Click("Offer/Buy_M button"));
    EXPECT_FALSE(probe.IsInteractable("Offer/Buy_M button")) << "the offer acts once";
    EXPECT_EQ(street.GetOwner(), &match.player(0));
    EXPECT_EQ(match.player(0).GetCash(), cash - street.GetPrice());
    scene.host.RunGameSeconds(1);
    EXPECT_FALSE(probe.IsShown("TileDataPopUp/Card body"));
    ASSERT_TRUE(probe.IsShown("BuyTilePopUp"));
    scene.Shoot("PropertyCard-Bought");

    ASSERT_TRUE(probe.Click("BuyTilePopUp card/Continue_M button"));
    scene.host.RunGameSeconds(1);
    EXPECT_FALSE(probe.IsShown("BuyTilePopUp")) << "shown once";
    EXPECT_EQ(match.game().GetGameState(), GameState::StartTurnAfterMove);
}

TEST_F(PropertyCard, InvestingChargesOnlyOnConfirmAndThenEndsTheMovePhase) {
    Land();
    const std::int32_t cash = match.player(0).GetCash();
    ASSERT_TRUE(probe.Click("Offer/Invest_M button"));
    scene.host.RunGameSeconds(0.5);
    EXPECT_EQ(match.player(0).GetCash(), cash) << "nothing is charged before the question";
    ASSERT_TRUE(probe.Click("Invest/No_M button"));
    EXPECT_TRUE(probe.IsInteractable("Offer/Buy_M button")) << "cancel returns to the unchanged offer";

    ASSERT_TRUE(probe.Click("Offer/Invest_M button"));
    scene.host.RunGameSeconds(0.5);
    ASSERT_TRUE(probe.Click("Invest/Yes_M button"));
    EXPECT_EQ(match.player(0).GetCash(), cash - street.GetInvestmentPrice());
    EXPECT_FALSE(street.CanInvest());
    EXPECT_EQ(match.game().GetGameState(), GameState::StartTurnAfterMove);
    scene.host.RunGameSeconds(0.5);
    EXPECT_FALSE(probe.IsShown("TileDataPopUp"));
}

TEST_F(PropertyCard, AuctionStartsThePlayersAuctionAndClosesTheCard) {
    Land();
    ASSERT_TRUE(probe.Click("Offer/Auction_M button"));
    EXPECT_TRUE(screen.playersAuction);
    EXPECT_NE(match.game().GetActualAuction(), nullptr);
    EXPECT_FALSE(probe.IsInteractable("Offer/Auction_M button")) << "a second tap starts no second auction";
    scene.host.RunGameSeconds(0.5);
    EXPECT_FALSE(probe.IsShown("TileDataPopUp"));
}

TEST_F(PropertyCard, AdministerEndsTheMovePhaseBeforeOpeningTheAdministration) {
    Land();
    ASSERT_TRUE(probe.Click("Offer/Buy_M button"));
    scene.host.RunGameSeconds(1);
    ASSERT_TRUE(probe.Click("BuyTilePopUp card/Administer_M button"));
    EXPECT_EQ(match.game().GetGameState(), GameState::StartTurnAfterMove);
    EXPECT_EQ(screen.purchasesAdministered, 1);
    EXPECT_FALSE(probe.IsInteractable("BuyTilePopUp card/Continue_M button")) << "both buttons disarmed";
}

} // namespace
