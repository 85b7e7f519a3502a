// The console's negotiation and building panels and its payments, on
// matches of testers, pressed and typed through the real scene. Throws of 1
// and 2 from the start land on N°4 Avenida Niemeyer; the green group is N°2,
// N°4 and N°6 (50000 a building each), the pink group N°17 and N°18.
#include "console/testing/ConsoleTestScene.h"

#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "engine/storage/testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace console {
namespace {

// Cash a seat opens with. Balances below are written as this figure less the prices paid, 60000
// for N°4 and 80000 for N°6, and plus or minus what changed hands.
constexpr std::int32_t kCash = 2000000;

std::int32_t Built(ConsoleTestScene& scene, int number) {
    return scene.Property(number).AsBuilding()->GetAmountBuilt();
}

// tester0 composes an offer: his N°4 and 1000 for tester1's N°6.
void ComposeOffer(ConsoleTestScene& scene) {
    // ASSERT_ macros return from the function they stand in, which must be void. A failure here
    // ends this helper and is recorded, but the calling test goes on with its next line.
    ASSERT_TRUE(scene.Press("Negotiation"));
    ASSERT_TRUE(scene.Type("negotiationTileIdFromInput", "4"));
    ASSERT_TRUE(scene.Press("AddFrom"));
    ASSERT_TRUE(scene.Type("negotiationOfferToInput", "tester1"));
    ASSERT_TRUE(scene.Type("negotiationTileIdToInput", "6"));
    ASSERT_TRUE(scene.Press("AddTo"));
    // No button adds the cash: the amount stays in its field and is read when the offer is sent
    // with NegotiationAccept.
    ASSERT_TRUE(scene.Type("negotiationCashFromInput", "1000"));
}

// Two testers with one tile a side, enough for an exchange. Giving a tile costs the seat its
// price, so a test starts with tester0 at 2000000 - 60000 = 1940000 and tester1 at 2000000 - 80000
// = 1920000.
class CoreTestDealings : public ::testing::Test {
protected:
    void SetUp() override {
        scene.OpenConsole(2, 0);
        scene.Give(0, {4});
        scene.Give(1, {6});
    }
    ConsoleTestScene scene;
};

TEST_F(CoreTestDealings, AnOfferComposedFromBothSidesArrivesAndIsAcceptedByItsReceiver) {
    // The log's size before a press marks where the answer will begin; LogSince(mark) then gives
    // just the text added since, so earlier entries do not disturb the comparison.
    std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Negotiation"));
    EXPECT_EQ(scene.LogSince(mark), "Inicio negociación, usar panel de botones de negociación para continuar "
                                    "negociando o continue con el turno.\n\n");
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(scene.Type("negotiationTileIdFromInput", "4"));
        ASSERT_TRUE(scene.Press("AddFrom"));
        EXPECT_EQ(scene.TextOf("negotiationTileIdFromInput/Text"), "") << "the id is emptied once read";
    }
    EXPECT_EQ(scene.TextOf("negotiationTilesFromText"), "N°4 Avenida Niemeyer") << "the same tile is kept once";
    ASSERT_TRUE(scene.Type("negotiationOfferToInput", "tester1"));
    ASSERT_TRUE(scene.Type("negotiationTileIdToInput", "6"));
    ASSERT_TRUE(scene.Press("AddTo"));
    EXPECT_EQ(scene.TextOf("negotiationTilesToText"), "N°6 Avenida Beira Mar");
    ASSERT_TRUE(scene.Type("negotiationCashFromInput", "1000"));

    mark = scene.Log().size();
    // This button has two roles. While an offer is being composed it sends it to the named
    // receiver; once the offer has arrived, the same button, pressed again below, accepts it for
    // that receiver.
    ASSERT_TRUE(scene.Press("NegotiationAccept"));
    EXPECT_EQ(scene.LogSince(mark), "Ha llegado una oferta de negociación para tester1.\n\n");
    EXPECT_EQ(scene.TextOf("negotiationCashFromInput/Text"), "1000");
    // This field was left empty, and an empty amount arrives as 0.
    EXPECT_EQ(scene.TextOf("negotiationCashToInput/Text"), "0");
    EXPECT_EQ(scene.TextOf("negotiationOfferToInput/Text"), "tester1");

    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("NegotiationAccept"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.LogSince(mark), "La oferta ha sido aceptada.\n\n");
    EXPECT_EQ(scene.Property(4).GetOwner(), &scene.Seat(1));
    EXPECT_EQ(scene.Property(6).GetOwner(), &scene.Seat(0));
    // tester0 pays the 1000 on top of his tile: 2000000 - 60000 - 1000 = 1939000. tester1 ends at
    // 2000000 - 80000 + 1000 = 1921000, so the exchange itself creates and destroys no money.
    EXPECT_EQ(scene.Seat(0).GetCash(), kCash - 60000 - 1000);
    EXPECT_EQ(scene.Seat(1).GetCash(), kCash - 80000 + 1000);
    for (const char* emptied : {"negotiationTilesFromText", "negotiationTilesToText", "negotiationOfferToInput/Text",
                                "negotiationCashFromInput/Text", "negotiationCashToInput/Text"})
        EXPECT_EQ(scene.TextOf(emptied), "") << emptied;
    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("AddFrom"));
    EXPECT_EQ(scene.LogSince(mark), "Inicie la negociación desde los botones de turno antes de pasar al panel de "
                                    "negociación.\n\n")
        << "the negotiation is over";
}

TEST_F(CoreTestDealings, RemovingATileTakesItOffItsSide) {
    ComposeOffer(scene);
    ASSERT_TRUE(scene.Type("negotiationTileIdFromInput", "4"));
    ASSERT_TRUE(scene.Press("RemoveFrom"));
    EXPECT_EQ(scene.TextOf("negotiationTilesFromText"), "");
    ASSERT_TRUE(scene.Type("negotiationTileIdToInput", "6"));
    ASSERT_TRUE(scene.Press("RemoveTo"));
    EXPECT_EQ(scene.TextOf("negotiationTilesToText"), "");
    ASSERT_TRUE(scene.Type("negotiationTileIdToInput", "6"));
    ASSERT_TRUE(scene.Press("RemoveTo"));
    EXPECT_EQ(scene.TextOf("negotiationTilesToText"), "") << "removing a tile not there changes nothing";
}

TEST_F(CoreTestDealings, WithdrawingOwnOfferResetsThePanel) {
    ComposeOffer(scene);
    const std::size_t mark = scene.Log().size();
    // The offer has not been sent at this point, so tester0 withdraws his own draft. The console
    // logs the same sentence as when a receiver refuses.
    ASSERT_TRUE(scene.Press("NegotiationRefuse"));
    EXPECT_EQ(scene.LogSince(mark), "La oferta ha sido rechazada.\n\n");
    for (const char* emptied :
         {"negotiationTilesFromText", "negotiationTilesToText", "negotiationOfferToInput/Text",
          "negotiationCashFromInput/Text", "negotiationTileIdFromInput/Text", "negotiationTileIdToInput/Text"})
        EXPECT_EQ(scene.TextOf(emptied), "") << emptied;
    EXPECT_EQ(scene.Property(4).GetOwner(), &scene.Seat(0));
}

TEST_F(CoreTestDealings, AnArrivedOfferRefusedChangesNothing) {
    ComposeOffer(scene);
    ASSERT_TRUE(scene.Press("NegotiationAccept"));
    const std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("NegotiationRefuse"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.LogSince(mark), "La oferta ha sido rechazada.\n\n");
    EXPECT_EQ(scene.Property(4).GetOwner(), &scene.Seat(0));
    EXPECT_EQ(scene.Seat(0).GetCash(), kCash - 60000);
}

TEST_F(CoreTestDealings, ACounterOfferGoesBackToTheProposerWithTheTypedCash) {
    ComposeOffer(scene);
    ASSERT_TRUE(scene.Press("NegotiationAccept"));
    // While tester0's offer is shown the boxes read from his side. The 500 that tester1 is ready
    // to pay therefore goes into the To box, and tester0's 1000 is replaced by 0.
    ASSERT_TRUE(scene.Type("negotiationCashFromInput", "0"));
    ASSERT_TRUE(scene.Type("negotiationCashToInput", "500"));
    std::size_t mark = scene.Log().size();
    // The counter-offer turns the roles round: tester1 becomes the proposer, so his N°6 and his
    // 500 move to the From side and N°4 to the To side.
    ASSERT_TRUE(scene.Press("NegotiationCounterOffer"));
    EXPECT_EQ(scene.LogSince(mark), "Ha llegado una oferta de negociación para tester0.\n\n");
    EXPECT_EQ(scene.TextOf("negotiationTilesFromText"), "N°6 Avenida Beira Mar");
    EXPECT_EQ(scene.TextOf("negotiationTilesToText"), "N°4 Avenida Niemeyer");
    EXPECT_EQ(scene.TextOf("negotiationCashFromInput/Text"), "500");

    ASSERT_TRUE(scene.Press("NegotiationAccept"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.Property(4).GetOwner(), &scene.Seat(1));
    EXPECT_EQ(scene.Property(6).GetOwner(), &scene.Seat(0));
    // The cash now runs the other way from the first offer: tester1 ends at 2000000 - 80000 - 500
    // = 1919500 and tester0 at 2000000 - 60000 + 500 = 1940500.
    EXPECT_EQ(scene.Seat(1).GetCash(), kCash - 80000 - 500);
    EXPECT_EQ(scene.Seat(0).GetCash(), kCash - 60000 + 500);
}

TEST_F(CoreTestDealings, AnOfferToOneselfIsRefused) {
    ASSERT_TRUE(scene.Press("Negotiation"));
    ASSERT_TRUE(scene.Type("negotiationOfferToInput", "tester0"));
    const std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("NegotiationAccept"));
    EXPECT_EQ(scene.LogSince(mark), "No se puede negociar con uno mismo.\n\n");
}

TEST_F(CoreTestDealings, AnOfferWhoseTileChangedHandsCannotBeAccepted) {
    ComposeOffer(scene);
    ASSERT_TRUE(scene.Press("NegotiationAccept"));
    // Meanwhile tester1's side leaves his hands.
    scene.Seat(1).RemoveTile(scene.Property(6));
    // Ownership is recorded twice, in the seat's tiles and in the tile's owner, and both are
    // undone by hand so that N°6 belongs to nobody.
    scene.Property(6).SetOwner(scene.Match(), nullptr);
    const std::size_t mark = scene.Log().size();
    // What the two sides offer is checked again at acceptance. Without that, tester0 would hand
    // over N°4 and 1000 for a tile tester1 no longer has.
    ASSERT_TRUE(scene.Press("NegotiationAccept"));
    EXPECT_EQ(scene.LogSince(mark),
              "La oferta ya no se puede aceptar: alguno de los dos ya no tiene lo que ofrece.\n\n");
    EXPECT_EQ(scene.Property(4).GetOwner(), &scene.Seat(0));
    EXPECT_EQ(scene.Seat(0).GetCash(), kCash - 60000);
}

// Three seats leave two players in the match once tester2 is bankrupt, so tester0 can still open a
// negotiation and name the one who lost.
TEST(CoreTestDealingsWithThreeTesters, APlayerWhoHasLostTakesNoOffer) {
    ConsoleTestScene scene;
    scene.OpenConsole(3, 0);
    scene.Give(2, {6});
    scene.Match().SetBankrupt(scene.Seat(2));
    ASSERT_TRUE(scene.Settle());
    ASSERT_TRUE(scene.Press("Negotiation"));
    ASSERT_TRUE(scene.Type("negotiationOfferToInput", "tester2"));
    ASSERT_TRUE(scene.Type("negotiationTileIdToInput", "8"));
    std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("AddTo"));
    EXPECT_EQ(scene.LogSince(mark), "El jugador ya ha perdido.\n\n");
    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("NegotiationAccept"));
    EXPECT_EQ(scene.LogSince(mark), "El jugador ya ha perdido.\n\n");
}

class CoreTestBuilding : public ::testing::Test {
protected:
    void SetUp() override {
        scene.OpenConsole(2, 0);
        scene.Give(0, {2, 4, 6, 17, 18});
        ASSERT_TRUE(scene.Press("Administrate"));
    }
    // Picks a group by the number of one of its streets. A failed Type comes back at once, so the
    // caller's ASSERT_TRUE reports the step that failed. Success means that the button was
    // pressed, not that the console accepted the selection: with the panel closed it still
    // succeeds.
    testing::AssertionResult SelectGroupOf(const char* number) {
        if (testing::AssertionResult typed = scene.Type("administrationTileIdInput", number); !typed) return typed;
        return scene.Press("Select");
    }
    std::string Texts() {
        return scene.TextOf("administrationTileIdText1") + " | " + scene.TextOf("administrationTileIdText2") + " | " +
               scene.TextOf("administrationTileIdText3");
    }
    ConsoleTestScene scene;
};

TEST_F(CoreTestBuilding, SelectingLoadsTheGroupAndTheButtonsMoveEachStreetsTarget) {
    const std::size_t mark = scene.Log().size();
    ASSERT_TRUE(SelectGroupOf("4"));
    EXPECT_EQ(scene.LogSince(mark), "Vecindario cargado correctamente.\n\n");
    EXPECT_EQ(Texts(), "Jardín Botánico - buildings: 0 | Avenida Niemeyer - buildings: 0 | Avenida Beira Mar - "
                       "buildings: 0");
    // The targets climb 1-0-0, 1-1-0, 1-1-1 and are at no point more than one apart, so the
    // even-building rule has nothing to correct.
    for (const char* button : {"Plus1", "Plus2", "Plus3"}) ASSERT_TRUE(scene.Press(button));
    EXPECT_EQ(Texts(), "Jardín Botánico - buildings: 1 | Avenida Niemeyer - buildings: 1 | Avenida Beira Mar - "
                       "buildings: 1");
    ASSERT_TRUE(scene.Press("Minus2"));
    EXPECT_EQ(Texts(), "Jardín Botánico - buildings: 1 | Avenida Niemeyer - buildings: 0 | Avenida Beira Mar - "
                       "buildings: 1");
    // Alone this press would give 2-0-1, with the middle street two behind. It is raised in the
    // same press, giving 2-1-1, four buildings at 50000 or 200000 in total.
    ASSERT_TRUE(scene.Press("Plus1"));
    EXPECT_EQ(Texts(), "Jardín Botánico - buildings: 2 | Avenida Niemeyer - buildings: 1 | Avenida Beira Mar - "
                       "buildings: 1")
        << "the even-building rule raises the streets left two behind";
    EXPECT_EQ(scene.Console().GetActualConstructionPrice(), 4 * 50000);
}

TEST_F(CoreTestBuilding, BuildingChargesTheTargetsAndClosesThePanel) {
    const std::int32_t cash = scene.Seat(0).GetCash();
    ASSERT_TRUE(SelectGroupOf("2"));
    for (const char* button : {"Plus1", "Plus3"}) ASSERT_TRUE(scene.Press(button));
    const std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Build"));
    EXPECT_EQ(scene.LogSince(mark), "Ha construído correctamente.\n\n");
    // The targets were 1-0-1, and a gap of one is allowed, so N°4 stays empty. Two buildings take
    // 2 * 50000 = 100000 off the cash read after the fixture paid for its tiles.
    EXPECT_EQ(Built(scene, 2), 1);
    EXPECT_EQ(Built(scene, 4), 0);
    EXPECT_EQ(Built(scene, 6), 1);
    EXPECT_EQ(scene.Seat(0).GetCash(), cash - 2 * 50000);
    EXPECT_EQ(Texts(), " |  | ");
    EXPECT_EQ(scene.TextOf("administrationTileIdInput/Text"), "");
    EXPECT_NE(scene.Board().find("N°2 Jardín Botánico\nPrecio: 60000, barrio: verde, Dueño: tester0, Cantidad de "
                                 "casas(5 = hotel): 1, Alquiler: 10000, Hipotecado: no\n\n"),
              std::string::npos)
        << scene.Board();
    const std::size_t closed = scene.Log().size();
    ASSERT_TRUE(SelectGroupOf("2"));
    EXPECT_EQ(scene.LogSince(closed), "Inicie la administración desde los botones de turno antes de pasar al panel de "
                                      "administración.\n\n");
}

TEST_F(CoreTestBuilding, AGroupOfTwoStreetsHasNoThirdTarget) {
    // One street's number loads the pair into the first two rows. The third row stays blank, and
    // both of its buttons answer with a message instead of reaching for a street that is not
    // there.
    ASSERT_TRUE(SelectGroupOf("18"));
    for (const char* button : {"Plus3", "Minus3"}) {
        const std::size_t mark = scene.Log().size();
        ASSERT_TRUE(scene.Press(button));
        EXPECT_EQ(scene.LogSince(mark), "El vecindario no tiene un 3er tile.\n\n") << button;
    }
    EXPECT_EQ(Texts(), "Barrio Higienópolis - buildings: 0 | Barrio Jardins - buildings: 0 | ");
}

TEST_F(CoreTestBuilding, TheEvenBuildingRuleWeighsWhatTheTargetsCostAgainstTheCash) {
    // 120000 pays for two buildings, not for the three an even 2-1-1 would ask for.
    scene.Seat(0).AddCash(120000 - scene.Seat(0).GetCash());
    ASSERT_TRUE(SelectGroupOf("2"));
    // The first press gives 1-0-0 for 50000. The second would give 2-0-0, which the rule raises to
    // 2-1-1, and 4 * 50000 = 200000 is more than the 120000 at hand, so the targets stay at 1-0-0.
    for (const char* button : {"Plus1", "Plus1"}) ASSERT_TRUE(scene.Press(button));
    EXPECT_EQ(Texts(), "Jardín Botánico - buildings: 1 | Avenida Niemeyer - buildings: 0 | Avenida Beira Mar - "
                       "buildings: 0");
    EXPECT_EQ(scene.Console().GetActualConstructionPrice(), 50000);
}

TEST_F(CoreTestBuilding, TheFreeBuildingRefundsOneBuildingOnce) {
    const std::int32_t cash = scene.Seat(0).GetCash();
    ASSERT_TRUE(SelectGroupOf("2"));
    // One target costs 50000 and the bonus gives 50000 back, so the cash ends where it began while
    // the building stands.
    ASSERT_TRUE(scene.Press("Plus1"));
    ASSERT_TRUE(scene.Press("BuildWithFreeBuilding"));
    EXPECT_EQ(Built(scene, 2), 1);
    EXPECT_EQ(scene.Seat(0).GetCash(), cash);
    EXPECT_FALSE(scene.Seat(0).CanUseFreeBuilding());
    ASSERT_TRUE(scene.Settle());
    EXPECT_NE(scene.Players().find("Puede usar construcción gratuita: no\n"), std::string::npos) << scene.Players();

    ASSERT_TRUE(scene.Press("Administrate"));
    ASSERT_TRUE(SelectGroupOf("2"));
    ASSERT_TRUE(scene.Press("Plus2"));
    const std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("BuildWithFreeBuilding"));
    EXPECT_EQ(scene.LogSince(mark), "El jugador ya ha utilizado construcción gratis.\n\n");
    EXPECT_EQ(Built(scene, 4), 0);
}

TEST_F(CoreTestBuilding, TheFreeBuildingWithNothingToBuildKeepsTheBonus) {
    const std::int32_t cash = scene.Seat(0).GetCash();
    ASSERT_TRUE(SelectGroupOf("2"));
    const std::size_t mark = scene.Log().size();
    // No Plus was pressed, so the targets equal what already stands and there is nothing to build.
    // The bonus must depend on a building being made; otherwise this press would use it up or pay
    // out 50000 for nothing.
    ASSERT_TRUE(scene.Press("BuildWithFreeBuilding"));
    EXPECT_EQ(scene.LogSince(mark),
              "No se pudo construir, verifique lo que intenta construir y el dinero que tiene.\n\n");
    EXPECT_TRUE(scene.Seat(0).CanUseFreeBuilding());
    EXPECT_EQ(scene.Seat(0).GetCash(), cash) << "no building, no refund";
}

TEST_F(CoreTestBuilding, AGroupNoLongerOwnedWholeIsNotBuilt) {
    ASSERT_TRUE(SelectGroupOf("2"));
    ASSERT_TRUE(scene.Press("Plus1"));
    scene.Seat(0).RemoveTile(scene.Property(6));
    scene.Property(6).SetOwner(scene.Match(), nullptr);
    const std::size_t mark = scene.Log().size();
    // The group was whole when it was loaded. Ownership counts again at this press, so a street
    // lost in between stops the order and N°2 stays at 0.
    ASSERT_TRUE(scene.Press("Build"));
    EXPECT_EQ(scene.LogSince(mark),
              "No se pudo construir, verifique lo que intenta construir y el dinero que tiene.\n\n");
    EXPECT_EQ(Built(scene, 2), 0);
}

// The shipped board with N°4's rent without buildings set to 101.
class CoreTestOddRent : public ::testing::Test {
protected:
    // The changed board has to be on disk before a scene is made, since the test hands this folder
    // to the scene's constructor. The member assets is ready here because members are initialised
    // before the constructor's body runs.
    CoreTestOddRent() {
        std::filesystem::create_directories(assets.Path() / "Board");
        nlohmann::ordered_json board =
            nlohmann::ordered_json::parse(std::ifstream(ConsoleTestScene::ShippedAssets() / "Board" / "Board.json"));
        // The list counts from 0, so index 3 is N°4. An odd rent has no whole half, which a round
        // one would hide.
        board["tiles"][3]["rents"][0] = 101;
        // The stream is a temporary, destroyed at the end of this statement; that flushes and
        // closes the file before the test's scene opens it.
        std::ofstream(assets.Path() / "Board" / "Board.json") << board.dump();
        std::filesystem::copy_file(ConsoleTestScene::ShippedAssets() / "Board" / "GameConfig.json",
                                   assets.Path() / "Board" / "GameConfig.json");
    }
    engine::TemporaryFolder assets;
};

TEST_F(CoreTestOddRent, TheHalfPaymentOfARentOf101LogsAPaymentOf50AndIsUsedOnce) {
    ConsoleTestScene scene({}, assets.Path());
    scene.OpenConsole(2, 0);
    ASSERT_TRUE(scene.ThrowFixed(1, 2));
    ASSERT_TRUE(scene.Press("Buy"));
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    ASSERT_TRUE(scene.ThrowFixed(1, 2));
    std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("PayHalf"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.LogSince(mark),
              "Ha utilizado pagar el 50%.\nHa pagado 50 por el tile Avenida Niemeyer.\nUtilize los "
              "botones de turno para continuar.\n\n");
    // Half of 101 in whole numbers is 50, the figure in the log. The balances move by 101 - 50 =
    // 51, leaving tester1 with 1999949 and tester0 with 1940051.
    EXPECT_EQ(scene.Seat(1).GetCash(), kCash - 101 + 50);
    EXPECT_EQ(scene.Seat(0).GetCash(), kCash - 60000 + 101 - 50);
    EXPECT_EQ(scene.Match().GetGameState(), GameState::StartTurnAfterMove) << "the payment handed the turn back";

    // tester0 buys N°9, where tester1 lands next.
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    ASSERT_TRUE(scene.ThrowFixed(2, 3));
    ASSERT_TRUE(scene.Press("Buy"));
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    ASSERT_TRUE(scene.ThrowFixed(2, 3));
    mark = scene.Log().size();
    // The half payment is already spent, so this press moves no cash and leaves the debt open. Pay
    // then settles the full rent of 6000, and 1999949 - 6000 = 1993949.
    ASSERT_TRUE(scene.Press("PayHalf"));
    EXPECT_EQ(scene.LogSince(mark), "Ya uso pagar 50%.\n\n");
    ASSERT_TRUE(scene.Press("Pay"));
    EXPECT_EQ(scene.Seat(1).GetCash(), kCash - 101 + 50 - 6000);
}

TEST(CoreTestTaxes, ATaxIsOwedAsAPositiveAmountToNobody) {
    ConsoleTestScene scene;
    scene.OpenConsole(3, 0);
    std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.ThrowFixed(1, 3));
    EXPECT_EQ(scene.LogSince(mark), "Dados lanzados: 1 y 3\n\nCayo en el casillero Impuesto a la Renta, debe pagar "
                                    "$200000\nUsar panel de botones de pago para pagar.\n\n");
    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("PayHalf"));
    EXPECT_EQ(scene.LogSince(mark), "Ha utilizado pagar el 50%.\nHa pagado 100000 por el tile Impuesto a la "
                                    "Renta.\nUtilize los botones de turno para continuar.\n\n");
    // Half of 200000 leaves the payer's account, and the two bystanders keep their opening cash.
    EXPECT_EQ(scene.Seat(0).GetCash(), kCash - 100000);
    EXPECT_EQ(scene.Seat(1).GetCash(), kCash) << "nobody else pays a part of a tax";
    EXPECT_EQ(scene.Seat(2).GetCash(), kCash);
}

} // namespace
} // namespace console
