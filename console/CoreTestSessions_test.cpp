// Whole matches played through the console's scene as a tester plays them:
// two testers to a bankruptcy, and a tester against a computer player that
// goes bankrupt on the tester's rents; the log and the panels are checked at
// the key moments and the rules engine's invariants after every event.
#include "console/testing/ConsoleTestScene.h"

#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/testing/HeadlessHost.h"
#include "core/testing/InvariantChecker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace console {
namespace {

constexpr std::uint32_t kSeed = 7;

// The invariant checker of the console's match. It hears of the cash moved
// without an event from the console's host through the event a headless host
// would raise.
class CheckedSession {
public:
    // The callback captures this, so a session must stay where it was constructed. The deal comes
    // before the checker is made, so the checker is constructed on a match whose seats already
    // hold what the test gave them.
    explicit CheckedSession(std::function<void(Game&)> deal = {})
        : scene({.matchSeed = kSeed, .watch = [this, deal = std::move(deal)](Game& match) {
                     if (deal) deal(match);
                     checker = std::make_unique<InvariantChecker>(match, reporter);
                 }}) {}

    // The match host is reached through the console, so the scene has to be opened before the
    // connection is made. From then on each unannounced change of cash is raised again on the
    // reporter, which is the host the checker was given.
    void Open(int testers, int ias) {
        scene.OpenConsole(testers, ias);
        unannounced = scene.Console().GetMatchHost()->onUnannouncedCash.Connect(
            [this](Player& player, std::int32_t delta) { reporter.onUnreportedCashChange.Raise(player, delta); });
    }
    // Also requires that at least one event was checked, because a checker that heard nothing
    // would report no failure either. The first assertion leaves this method when there is no
    // checker, before the pointer is used.
    void ExpectSound() {
        ASSERT_NE(checker, nullptr);
        EXPECT_FALSE(checker->Failed()) << checker->Failure();
        EXPECT_GT(checker->EventsChecked(), 0);
        EXPECT_EQ(scene.Console().GetMatchHost()->Failure(), "");
    }
    // Judged from the log the tester reads, not from the state of the match.
    bool Ended() { return scene.Log().find("Ha finalizado el juego.\n\n") != std::string::npos; }

    // Handed to the checker by reference, so it is declared first and destroyed after it.
    HeadlessHost reporter{0};
    std::unique_ptr<InvariantChecker> checker;
    ConsoleTestScene scene;
    // Declared last and so destroyed first, while the scene whose host it is connected to still
    // exists.
    base::Event<Player&, std::int32_t>::Connection unannounced;
};

// What follows `mark` in the log holds `entry`.
testing::AssertionResult Logged(ConsoleTestScene& scene, std::size_t mark, const std::string& entry) {
    // The mark is the log's size taken before the step under test, so an equal entry from an
    // earlier turn cannot satisfy the check. Other entries may surround the one sought; a mark of
    // 0 searches the whole log.
    if (scene.LogSince(mark).find(entry) != std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the log lacks\n" << entry << "\nafter\n" << scene.LogSince(mark);
}

// One scripted match in which each step depends on the places and cash left by the steps before.
// The throws take tester0 from N°1 to 4, 9, 11 and 17, and tester1 from N°1 to 4, 11 and 19.
// Changing one throw moves that player's later landings, and with them the expected names, prices
// and rents.
TEST(CoreTestSessions, TwoTestersPlayAMatchThroughTheConsoleToItsEnd) {
    CheckedSession session;
    session.Open(2, 0);
    ConsoleTestScene& scene = session.scene;
    EXPECT_EQ(scene.Log(), "Juego empezado\n\nTurno previo a dados de: tester0\n\n");

    // tester0 buys N°4; tester1 pays its rent.
    ASSERT_TRUE(scene.ThrowFixed(1, 2));
    ASSERT_TRUE(scene.Press("Buy"));
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    // Taken before the throw, so that the entry sought can span both the landing and the payment.
    std::size_t mark = scene.Log().size();
    // The same dice as tester0's, 1 + 3 = 4, put tester1 on the property just bought.
    ASSERT_TRUE(scene.ThrowFixed(1, 2));
    ASSERT_TRUE(scene.Press("Pay"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_TRUE(Logged(scene, mark,
                       "Cayo en el casillero Avenida Niemeyer de tester0, debe pagar $4000\nUsar panel de botones de "
                       "pago para pagar.\n\nHa pagado 4000 por el tile Avenida Niemeyer.\nUtilize los botones de turno "
                       "para continuar.\n\n"));
    // The rent shows in the balance: 2000000 - 4000 = 1996000.
    EXPECT_NE(scene.Players().find("tester1 $1996000 posición: N° 4 Avenida Niemeyer\n"), std::string::npos)
        << scene.Players();
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());

    // tester0 wins N°9 at auction against tester1's withdrawal.
    ASSERT_TRUE(scene.ThrowFixed(2, 3));
    ASSERT_TRUE(scene.Press("Auction"));
    ASSERT_TRUE(scene.Settle());
    ASSERT_TRUE(scene.Type("auctionCashInput", "2000"));
    ASSERT_TRUE(scene.Press("Bid"));
    // Taken after the bid, so the result of the auction has to come from the withdrawal that
    // follows.
    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Forfeit"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_TRUE(Logged(scene, mark,
                       "El jugador tester0 gano la subasta, ofreciendo 2000 por el casillero Calle Oscar Freire\n\n"));
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());

    // tester1 only visits the jail.
    mark = scene.Log().size();
    ASSERT_TRUE(scene.ThrowFixed(3, 4));
    EXPECT_TRUE(Logged(scene, mark, "No paso nada. Caiste en: Cárcel\n\n"));
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());

    // A double lets tester0 throw again before buying N°17.
    mark = scene.Log().size();
    // 9 + 2 = 11 brings tester0 to the jail's tile. The double keeps the turn with him, so the
    // next throw comes without an EndTurn between them, and 11 + 6 = 17.
    ASSERT_TRUE(scene.ThrowFixed(1, 1));
    EXPECT_TRUE(Logged(scene, mark, "Turno double, pasa a turno previo a dados nuevamente de: tester0\n\n"));
    ASSERT_TRUE(scene.ThrowFixed(2, 4));
    ASSERT_TRUE(scene.Press("Buy"));
    // The property to mortgage is chosen by its number, not by where the player stands: tester0 is
    // on N°17 and mortgages N°9.
    ASSERT_TRUE(scene.Type("mortgageTileId", "9"));
    ASSERT_TRUE(scene.Press("Mortgage"));
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_NE(scene.Board().find("N°9 Calle Oscar Freire\nPrecio: 100000, barrio: rojo, Dueño: tester0, Cantidad de "
                                 "casas(5 = hotel): 0, Alquiler: 6000, Hipotecado: si\n\n"),
              std::string::npos)
        << scene.Board();

    // tester1's magic dice take him from N°11 to N°19, which he buys.
    ASSERT_TRUE(scene.Type("throwMagicDicesInput", "8"));
    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("ThrowMagicDices"));
    ASSERT_TRUE(scene.Press("Buy"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_TRUE(Logged(scene, mark,
                       "Dados lanzados: 8\n\nCayo en casillero obtenible: Compañía Petrolera\nVale: 200000\nUtilice "
                       "los botones de compra para comprarlo o subastarlo.\n\nEl jugador tester1 ha comprado el "
                       "casillero: Compañía Petrolera por 200000.\n\n"));
    EXPECT_NE(scene.Board().find("N°19 Compañía Petrolera\nPrecio: 200000, barrio: companias, Dueño: tester1, "
                                 "Alquiler: 25000 por dado, Hipotecado: no\n\n"),
              std::string::npos)
        << scene.Board();
    // The search starts at tester1's entry, because tester0's comes before it and might hold the
    // same lines. If tester1's entry were missing, the inner search would give npos and the outer
    // one would find nothing from there.
    EXPECT_NE(scene.Players().find("Puede usar dados mágicos: no\nEl jugador ha perdido: no\n\n",
                                   scene.Players().find("tester1 $")),
              std::string::npos)
        << scene.Players();
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());

    // tester0 sells N°17 to tester1.
    ASSERT_TRUE(scene.Press("Negotiation"));
    ASSERT_TRUE(scene.Type("negotiationTileIdFromInput", "17"));
    ASSERT_TRUE(scene.Press("AddFrom"));
    ASSERT_TRUE(scene.Type("negotiationOfferToInput", "tester1"));
    ASSERT_TRUE(scene.Type("negotiationCashToInput", "190000"));
    ASSERT_TRUE(scene.Press("NegotiationAccept"));
    // The first press puts the offer to tester1 and the second one accepts it. The mark between
    // them lets the exact comparison below cover the second press alone.
    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("NegotiationAccept"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.LogSince(mark), "La oferta ha sido aceptada.\n\n");
    EXPECT_EQ(scene.Property(17).GetOwner(), &scene.Seat(1));

    // tester0 gives up.
    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Bankrupt"));
    ASSERT_TRUE(scene.Settle());
    // Compared whole, so that nothing else may be logged between giving up and the end of a match
    // left with one player.
    EXPECT_EQ(scene.LogSince(mark), "Declaro bancarota.\n\nHa finalizado el juego.\n\n");
    // The name tester1 directly after the lost flag shows that the flag belongs to the entry
    // before, which is tester0's.
    EXPECT_NE(scene.Players().find("El jugador ha perdido: si\n\ntester1"), std::string::npos) << scene.Players();
    session.ExpectSound();
}

// One turn of tester0 against the computer: the bail when it is due, a
// random throw, then whatever the landing waits for, and the end of the turn.
testing::AssertionResult PlayTesterTurn(CheckedSession& session) {
    // Each step hands back its own failure at once, so the caller's assertion prints the step that
    // went wrong and no later button is pressed. No purchase is handled, since tester0 is dealt
    // every property before the match.
    ConsoleTestScene& scene = session.scene;
    if (scene.Seat(0).IsJailed() && scene.Seat(0).GetJailedTurns() == 1)
        if (auto paid = scene.Press("PayBail"); !paid) return paid;
    if (auto thrown = scene.Press("ThrowDices"); !thrown) return thrown;
    if (auto settled = scene.Settle(); !settled) return settled;
    // Only the log's last entry counts: a rent demanded and paid earlier stays in the log and must
    // not cause another payment.
    if (std::string_view(scene.Log()).ends_with("Usar panel de botones de pago para pagar.\n\n"))
        if (auto paid = scene.Press("Pay"); !paid) return paid;
    if (auto settled = scene.Settle(); !settled) return settled;
    // There is no turn to end when the match is over, when another player already has the turn, or
    // when tester0 has yet to move, as after a double. In the last case the test's loop calls this
    // function again for the next throw.
    if (session.Ended() || &scene.Match().GetActualPlayer() != &scene.Seat(0) || !scene.Match().ActualPlayerHasMoved())
        return testing::AssertionSuccess();
    if (auto ended = scene.Press("EndTurn"); !ended) return ended;
    return scene.Settle();
}

TEST(CoreTestSessions, ATesterPlaysAgainstAComputerPlayerThatGoesBankruptOnHisRents) {
    // tester0 holds every property; ia0 starts with little cash and nothing to sell.
    CheckedSession session([](Game& match) {
        // The purchases are made through the engine's own action, which takes their price from the
        // tester. Adding the difference to the seat cash afterwards brings him to exactly that
        // sum, whatever the properties cost.
        Player& tester = *match.GetPlayers()[0];
        for (const auto& tile : match.GetBoard())
            if (ObtainableTile* property = tile->AsObtainable()) BuyTileAction(*property).DoAction(match, tester);
        tester.AddCash(CoreTestController::kSeatCash - tester.GetCash());
        Player& computer = *match.GetPlayers()[1];
        // Sets the balance in the same way: a seat holding 2000000 is given -1850000, which leaves
        // 150000.
        computer.AddCash(150000 - computer.GetCash());
    });
    session.Open(1, 1);
    ConsoleTestScene& scene = session.scene;
    EXPECT_EQ(scene.Seat(0).GetColorType(), static_cast<std::int32_t>(ColorType::Green));
    EXPECT_EQ(scene.Seat(1).GetColorType(), static_cast<std::int32_t>(ColorType::Red));
    EXPECT_TRUE(scene.Seat(1).IsIA());
    // Searching backwards from position 0 can only match at the very start, so this requires the
    // panel to begin with this text.
    EXPECT_EQ(scene.Players().rfind("Jugadores(en orden de turno):\ntester0 $2000000 posición: N° 1 Salida\n", 0), 0u)
        << scene.Players();
    EXPECT_NE(scene.Players().find("\nia0 $150000 posición: N° 1 Salida\n"), std::string::npos) << scene.Players();

    // The limit of 40 turns makes a match that never reaches a bankruptcy fail below instead of
    // running on.
    for (int turn = 0; turn < 40 && !session.Ended(); ++turn) {
        SCOPED_TRACE("tester turn " + std::to_string(turn));
        // Lets the computer play until tester0 can throw. Pending work is part of the condition
        // because the turn may already be his while the host still has steps to carry out.
        ASSERT_TRUE(scene.host.RunUntil(
            [&] {
                return session.Ended() ||
                       (&scene.Match().GetActualPlayer() == &scene.Seat(0) && !scene.Match().ActualPlayerHasMoved() &&
                        !scene.Console().GetMatchHost()->HasPendingWork());
            },
            120));
        // The wait also succeeds when the match ends during the computer's turn, and then there is
        // no turn left to play.
        if (session.Ended()) break;
        ASSERT_TRUE(PlayTesterTurn(session));
    }
    ASSERT_TRUE(session.Ended()) << scene.Log();

    const std::string& log = scene.Log();
    EXPECT_NE(log.find("La ia ha tirado los dados.\n\nEl jugador ia0 a obtenidos los dados: "), std::string::npos)
        << log;
    // A computer's rent is acknowledged at once: the payment before the landing's entry.
    const std::size_t paid = log.find("Ha pagado ");
    ASSERT_NE(paid, std::string::npos) << log;
    // The 13 is the length of " por el tile " with both its spaces, so tileStart is the first
    // letter of the name. From "Ha pagado 4000 por el tile Avenida Niemeyer.\n" the next line
    // takes "Avenida Niemeyer".
    const std::size_t tileStart = paid + log.substr(paid).find(" por el tile ") + 13;
    const std::string tile = log.substr(tileStart, log.find(".\n", tileStart) - tileStart);
    // Both searches start at the payment. Equal positions mean that the first closing line after
    // it is followed directly by the landing's entry for the same tile, with nothing logged
    // between.
    EXPECT_EQ(log.find("Utilize los botones de turno para continuar.\n\nCayo en el casillero " + tile +
                           " de tester0, "
                           "debe pagar $",
                       paid),
              log.find("Utilize los botones de turno para continuar.\n\n", paid))
        << log;
    EXPECT_TRUE(Logged(scene, 0,
                       "El jugador ia0 tiene dinero negativo, debe administrar, negociar, vender o declararse "
                       "en bancarota para continuar.\n\n"));
    EXPECT_TRUE(Logged(scene, 0, "Declaro bancarota.\n\nHa finalizado el juego.\n\n"));
    EXPECT_TRUE(scene.Seat(1).HasLost());
    EXPECT_NE(scene.Players().find("El jugador ha perdido: si\n\n"), std::string::npos) << scene.Players();
    session.ExpectSound();
}

} // namespace
} // namespace console
