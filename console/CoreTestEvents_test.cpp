// What the console answers: the 44 events it subscribes and the 13 it leaves
// to the protocol, and its entries for the jail, as they reach the scene.
#include "console/testing/ConsoleTestScene.h"

#include "core/Game.h"
#include "core/Player.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace console {
namespace {

TEST(CoreTestEvents, TheConsoleAnswers44EventsAndLeavesTheOther13) {
    const std::set<std::string> unanswered{"onAuctionPlayerTurnEnded",
                                           "onBuyOtherPlayerInvestment",
                                           "onEndTurnBeforeMove",
                                           "onGetPropertyCard",
                                           "onIaAuctionPass",
                                           "onJailCardUsed",
                                           "onLoseInvestment",
                                           "onRoulette",
                                           "onRouletteDoubleBid",
                                           "onRouletteResult",
                                           "onSemaphore",
                                           "onStartTurnAfterMove",
                                           "onTileInvested"};
    ConsoleTestScene scene;
    scene.OpenConsole(1, 1);
    const CoreTestController* console = &scene.Console();
    int answered = 0;
    // The visitor takes the event as auto& so that one lambda can serve events of different types.
    // The name is what ties an event to the set above.
    Game::VisitEvents([&](const char* name, auto& event) {
        const bool subscribed = event.IsSubscribed(console);
        EXPECT_EQ(subscribed, !unanswered.contains(name)) << name;
        // The total catches what the check by name lets through: a new event that the console also
        // subscribes to would agree with the set, but would bring the count to 45.
        answered += subscribed ? 1 : 0;
    });
    EXPECT_EQ(answered, 44);
}

TEST(CoreTestEvents, LeavingTheConsoleSceneDropsItsSubscriptions) {
    ConsoleTestScene scene;
    scene.OpenConsole(2, 0);
    // The address is taken while the console scene is still loaded. Afterwards the test uses it as
    // an identity to ask about and does not dereference it.
    const CoreTestController* console = &scene.Console();
    scene.host.GetRuntime().LoadScene(0);
    scene.host.RunFrame();
    Game::VisitEvents([&](const char* name, auto& event) { EXPECT_FALSE(event.IsSubscribed(console)) << name; });
}

TEST(CoreTestEvents, TheJailEntryRunsItsTwoSentencesTogetherAndTheTurnEnds) {
    ConsoleTestScene scene;
    scene.OpenConsole(2, 0);
    // tester0 stands on N°28, three tiles before the go-to-jail corner.
    scene.Seat(0).SetPosition(scene.Match().GetBoard()[27].get());
    // 28 + 3 = 31 is the corner. The tile is taken from the board by index, which counts from 0,
    // so index 27 is N°28.
    std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.ThrowFixed(1, 2));
    EXPECT_EQ(scene.LogSince(mark), "Dados lanzados: 1 y 2\n\nEl jugador tester0 ha ido a la carcel.Termino turno.\n\n"
                                    "Fin de turno de: tester0\n\nTurno previo a dados de: tester1\n\n");
    EXPECT_NE(scene.Players().find("tester0 $2000000 posición: N° 11 Cárcel\nTurnos en carcel: 3\n"), std::string::npos)
        << scene.Players();

    // tester1 plays a whole turn so that the throw comes back to tester0, now in jail. The later
    // throw of 2 and 3 serves the same end, taking tester1 from N°4 to N°9.
    ASSERT_TRUE(scene.ThrowFixed(1, 2));
    ASSERT_TRUE(scene.Press("Buy"));
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    mark = scene.Log().size();
    ASSERT_TRUE(scene.ThrowFixed(1, 2));
    EXPECT_EQ(scene.LogSince(mark), "Dados lanzados: 1 y 2\n\nEl jugador tester0 no a podido salir de la carcel.\n\n");
    // A failed attempt to leave does not pass the turn on by itself, unlike the arrival in jail,
    // so it is ended by hand.
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    ASSERT_TRUE(scene.ThrowFixed(2, 3));
    ASSERT_TRUE(scene.Press("Buy"));
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    mark = scene.Log().size();
    ASSERT_TRUE(scene.ThrowFixed(3, 3));
    // rfind with position 0 matches at the very start or not at all, so this is a prefix test.
    // What the log says after the release is left open.
    EXPECT_EQ(scene.LogSince(mark).rfind("Dados lanzados: 3 y 3\n\nEl jugador tester0 obtuvo dados dobles y logro "
                                         "salir de la carcel.\n\n",
                                         0),
              0u)
        << scene.LogSince(mark);
    EXPECT_FALSE(scene.Seat(0).IsJailed());
}

TEST(CoreTestEvents, AThirdDoubleInARowJailsThePlayerForTheDoubles) {
    ConsoleTestScene scene;
    scene.OpenConsole(2, 0);
    // From N°1 the first double leads to the tax on N°5, which has to be paid before the next
    // throw. The second leads from there to N°11, where nothing is owed. No turn is ended in
    // between, so the doubles count as a row.
    ASSERT_TRUE(scene.ThrowFixed(2, 2));
    ASSERT_TRUE(scene.Press("Pay"));
    ASSERT_TRUE(scene.Settle());
    ASSERT_TRUE(scene.ThrowFixed(3, 3));
    const std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.ThrowFixed(1, 1));
    EXPECT_EQ(scene.LogSince(mark), "Dados lanzados: 1 y 1\n\nEl jugador tester0 ha ido a la carcel por sacar varias "
                                    "veces dados dobles.\n\nTermino turno.\n\nFin de turno de: tester0\n\nTurno previo "
                                    "a dados de: tester1\n\n");
    EXPECT_TRUE(scene.Seat(0).IsJailed());
}

} // namespace
} // namespace console
