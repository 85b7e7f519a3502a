// The console's commands against the turn states they refuse in or act in,
// on a match of two testers, pressed and typed through the real scene. From
// the start tile (N°1), a throw of 1 and 2 lands on N°4 Avenida Niemeyer
// (price 60000, rent 4000, building 50000), of the green group N°2, N°4, N°6.
#include "console/testing/ConsoleTestScene.h"

#include "core/Auction.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace console {
namespace {

// Each state is a stop on one scripted opening, which Reach plays from the start of the match.
// AuctionRunning leaves that path at the purchase, and BailDue leaves it at the change of turn.
enum class State {
    BeforeMove,      // tester0's first turn, nothing thrown
    PurchasePending, // tester0 on N°4, unowned: buy or auction
    Moved,           // tester0 bought N°4
    PaymentPending,  // tester1 on N°4, the rent to tester0 unacknowledged
    AuctionRunning,  // N°4 under auction, tester0 bidding first
    BailDue,         // tester1's last jailed turn begins
};

// Gives the wording for the failure trace of the refusal table. A new State needs a case here,
// otherwise its rows are traced with an empty name.
const char* NameOf(State state) {
    switch (state) {
    case State::BeforeMove:
        return "before the move";
    case State::PurchasePending:
        return "a purchase pending";
    case State::Moved:
        return "after the move";
    case State::PaymentPending:
        return "a rent pending";
    case State::AuctionRunning:
        return "an auction running";
    case State::BailDue:
        return "the bail due";
    }
    return "";
}

// Plays the opening and returns as soon as the wanted state is reached, so the order of the checks
// is the order of play. It returns void because the fatal ASSERT macros can only be used in a
// function that does.
void Reach(ConsoleTestScene& scene, State state) {
    scene.OpenConsole(2, 0);
    if (state == State::BeforeMove) return;
    ASSERT_TRUE(scene.ThrowFixed(1, 2));
    if (state == State::PurchasePending) return;
    // Has to branch off before the purchase: once tester0 buys N°4 there is nothing left to
    // auction.
    if (state == State::AuctionRunning) {
        ASSERT_TRUE(scene.Press("Auction"));
        ASSERT_TRUE(scene.Settle());
        return;
    }
    ASSERT_TRUE(scene.Press("Buy"));
    ASSERT_TRUE(scene.Settle());
    if (state == State::Moved) return;
    // The count is set before tester0 ends the turn, so tester1's turn already begins as the last
    // jailed one and the demand for bail is logged at its start.
    if (state == State::BailDue) scene.Seat(1).SetJailed(1);
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    if (state == State::BailDue) return;
    // tester1 also stands on the start tile, so the same 1 and 2 lead to N°4, which tester0 now
    // owns, and a rent of 4000 falls due.
    ASSERT_TRUE(scene.ThrowFixed(1, 2));
}

// One row of the refusal table. The test reaches the state, presses the buttons, fills the fields
// and then gives the command, in that order.
struct Refusal {
    State state;
    // Buttons that open a panel. They have to be accepted in the row's state, since only the last
    // command is expected to refuse.
    std::vector<std::string> pressedFirst;
    // Pairs of input field name and text. A field that is not listed stays as the scene opened it,
    // which is how the rows for missing input work.
    std::vector<std::pair<std::string, std::string>> typedFirst;
    const char* command;
    // The bare text, without the blank line that ends a log entry; the test appends that itself.
    const char* message;
};

// The texts from here on are each expected in several rows. They are compared character by
// character, so a change of spelling or punctuation in the console has to be repeated here.
constexpr const char* kBuyOrAuction = "Debe comprar o subastar, les dije que sigan el orden correcto -.-";
constexpr const char* kPayTheRent = "Debe pagar la renta, les dije que sigan el orden correcto -.-";
constexpr const char* kInAuction = "Se encuentra en subasta, les dije que sigan el orden correcto -.-";
constexpr const char* kMoved = "El jugador ya se ha movido.";
// The console also logs this sentence by itself when the last jailed turn begins, as the bail test
// below shows.
constexpr const char* kBail =
    "Debe pagar la fianza para poder jugar, ya no quedan oportunidades para obtener dados dobles.";
constexpr const char* kOutOfOrder = "Les dije que sigan el orden correcto -.-";
// Covers all three auction commands: Auction once the tile is bought, Bid before any throw, and
// Forfeit after the move.
constexpr const char* kNothingToAuction = "No hay nada para subastar, les dije que sigan el orden correcto -.-";
constexpr const char* kStartNegotiation =
    "Inicie la negociación desde los botones de turno antes de pasar al panel de negociación.";
// The building panel has two gates. Build gets this text until Administrate is pressed, and
// kLoadGroup after that for as long as no group has been selected.
constexpr const char* kStartAdministration =
    "Inicie la administración desde los botones de turno antes de pasar al panel de administración.";
constexpr const char* kLoadGroup = "Cargue el vecindario antes de utilizar estos botones.";

// Rows for one command also pin the order of its checks. AddTo with tile 1 and no name complains
// about the tile, with tile 4 and no name about the missing name, with "Tester1" about an unknown
// player, so case matters, and with "tester1" about the owner. Limits are tested just outside the
// range: tiles 0 and 41 for 1 to 40, sums 1 and 13 for 2 to 12, faces 0 and 7 for 1 to 6. The
// entry 99999999999 does not fit in 32 bits and is reported as no whole number.
const std::vector<Refusal> kRefusals{
    // The turn order, in the order the roll commands and the end of the turn test it.
    {State::PurchasePending, {}, {}, "ThrowDices", kBuyOrAuction},
    {State::PaymentPending, {}, {}, "ThrowDices", kPayTheRent},
    {State::AuctionRunning, {}, {}, "ThrowDices", kInAuction},
    {State::Moved, {}, {}, "ThrowDices", kMoved},
    {State::BailDue, {}, {}, "ThrowDices", kBail},
    {State::Moved, {}, {{"throwMagicDicesInput", "7"}}, "ThrowMagicDices", kMoved},
    {State::BailDue, {}, {{"throwMagicDicesInput", "7"}}, "ThrowMagicDices", kBail},
    {State::PurchasePending,
     {},
     {{"throwHardcodedDicesInput1", "1"}, {"throwHardcodedDicesInput2", "2"}},
     "ThrowHardcodedDices",
     kBuyOrAuction},
    {State::PaymentPending,
     {},
     {{"throwHardcodedDicesInput1", "1"}, {"throwHardcodedDicesInput2", "2"}},
     "ThrowHardcodedDices",
     kPayTheRent},
    {State::BeforeMove, {}, {}, "EndTurn", "Aún no se movió el player, les dije que sigan el orden correcto -.-"},
    {State::PurchasePending, {}, {}, "EndTurn", kBuyOrAuction},
    {State::PaymentPending, {}, {}, "EndTurn", kPayTheRent},
    {State::AuctionRunning, {}, {}, "EndTurn", kInAuction},
    // Payments, bail, purchase and auction.
    {State::BeforeMove, {}, {}, "Pay", kOutOfOrder},
    {State::Moved, {}, {}, "PayHalf", kOutOfOrder},
    {State::BeforeMove, {}, {}, "PayBail", kOutOfOrder},
    {State::BeforeMove, {}, {}, "Buy", "No hay nada para comprar, les dije que sigan el orden correcto -.-"},
    {State::Moved, {}, {}, "Auction", kNothingToAuction},
    {State::BeforeMove, {}, {}, "Bid", kNothingToAuction},
    {State::AuctionRunning,
     {},
     {},
     "Bid",
     "Debe poner algún valor, les dije que sigan el orden correcto, esto no es para testear interfaz... :@"},
    {State::AuctionRunning, {}, {{"auctionCashInput", "1"}}, "Bid", "La oferta debe ser mayor que la oferta mínima."},
    {State::Moved, {}, {}, "Forfeit", kNothingToAuction},
    // Mortgages.
    {State::BeforeMove,
     {},
     {},
     "Mortgage",
     "Debe poner algún id, les dije que sigan el orden correcto, esto no es para testear interfaz... :@"},
    {State::BeforeMove,
     {},
     {},
     "Unmortgage",
     "Debe poner algún id, les dije que sigan el orden correcto, esto no es para testear interfaz... :@"},
    {State::BeforeMove,
     {},
     {{"mortgageTileId", "1"}},
     "Mortgage",
     "No se puede hipotecar un tile que no es obtenible."},
    {State::BeforeMove, {}, {{"mortgageTileId", "2"}}, "Mortgage", "No es el dueño del tile."},
    {State::PaymentPending, {}, {{"mortgageTileId", "4"}}, "Mortgage", "No es el dueño del tile."},
    {State::BeforeMove,
     {},
     {{"mortgageTileId", "1"}},
     "Unmortgage",
     "No se puede deshipotecar un tile que no es obtenible."},
    {State::PaymentPending, {}, {{"mortgageTileId", "4"}}, "Unmortgage", "No es el dueño del tile."},
    {State::Moved, {}, {{"mortgageTileId", "4"}}, "Unmortgage", "El tile no esta hipotecado."},
    // The negotiation panel.
    {State::BeforeMove, {}, {}, "AddFrom", kStartNegotiation},
    {State::BeforeMove, {}, {}, "RemoveFrom", kStartNegotiation},
    {State::BeforeMove, {}, {}, "AddTo", kStartNegotiation},
    {State::BeforeMove, {}, {}, "RemoveTo", kStartNegotiation},
    {State::BeforeMove, {}, {}, "NegotiationAccept", kStartNegotiation},
    {State::BeforeMove, {}, {}, "NegotiationRefuse", kStartNegotiation},
    {State::BeforeMove, {}, {}, "NegotiationCounterOffer", kStartNegotiation},
    {State::Moved, {"Negotiation"}, {}, "AddFrom", "No hay ningún id escrito."},
    {State::Moved, {"Negotiation"}, {}, "AddTo", "No hay ningún id escrito."},
    {State::Moved, {"Negotiation"}, {{"negotiationTileIdFromInput", "1"}}, "AddFrom", "No es un tile obtenible."},
    {State::Moved, {"Negotiation"}, {{"negotiationTileIdFromInput", "2"}}, "AddFrom", "No es el dueño del tile."},
    {State::Moved, {"Negotiation"}, {{"negotiationTileIdToInput", "1"}}, "AddTo", "No es un tile obtenible."},
    {State::Moved,
     {"Negotiation"},
     {{"negotiationTileIdToInput", "4"}},
     "AddTo",
     "No ha escrito el nombre del jugador al que va a ofrecer."},
    {State::Moved,
     {"Negotiation"},
     {{"negotiationTileIdToInput", "4"}, {"negotiationOfferToInput", "Tester1"}},
     "AddTo",
     "El jugador no existe o esta mal escrito."},
    {State::Moved,
     {"Negotiation"},
     {{"negotiationTileIdToInput", "4"}, {"negotiationOfferToInput", "tester1"}},
     "AddTo",
     "No es el dueño del tile."},
    {State::Moved, {"Negotiation"}, {}, "NegotiationCounterOffer", "No hay ninguna oferta para contraofertar."},
    {State::Moved,
     {"Negotiation"},
     {{"negotiationOfferToInput", "nadie"}},
     "NegotiationAccept",
     "El jugador no existe o esta mal escrito."},
    // The building panel.
    {State::Moved, {}, {}, "Select", kStartAdministration},
    {State::Moved, {}, {}, "Plus1", kStartAdministration},
    {State::Moved, {}, {}, "Minus3", kStartAdministration},
    {State::Moved, {}, {}, "Build", kStartAdministration},
    {State::Moved, {}, {}, "BuildWithFreeBuilding", kStartAdministration},
    {State::Moved, {"Administrate"}, {}, "Select", "Debe ingresar un id de tile de vecindario para seleccionar."},
    {State::Moved,
     {"Administrate"},
     {{"administrationTileIdInput", "7"}},
     "Select",
     "El id ingresado no corresponde a un tile de construcción."},
    {State::Moved,
     {"Administrate"},
     {{"administrationTileIdInput", "2"}},
     "Select",
     "El jugador actual no es dueño del tile."},
    {State::Moved,
     {"Administrate"},
     {{"administrationTileIdInput", "4"}},
     "Select",
     "El jugador actual no es dueño del vecindario."},
    {State::Moved, {"Administrate"}, {}, "Plus2", kLoadGroup},
    {State::Moved, {"Administrate"}, {}, "Minus1", kLoadGroup},
    {State::Moved, {"Administrate"}, {}, "Build", kLoadGroup},
    {State::Moved, {"Administrate"}, {}, "BuildWithFreeBuilding", kLoadGroup},
    // Typed numbers the console cannot use.
    {State::BeforeMove,
     {},
     {{"mortgageTileId", "0"}},
     "Mortgage",
     "No hay ningún tile N°0, los tiles van del 1 al 40."},
    {State::BeforeMove,
     {},
     {{"mortgageTileId", "41"}},
     "Unmortgage",
     "No hay ningún tile N°41, los tiles van del 1 al 40."},
    {State::BeforeMove, {}, {{"mortgageTileId", "-"}}, "Mortgage", "\"-\" no es un número entero."},
    {State::BeforeMove, {}, {{"mortgageTileId", "99999999999"}}, "Mortgage", "\"99999999999\" no es un número entero."},
    {State::BeforeMove, {}, {}, "ThrowHardcodedDices", "Debe ingresar un número entero."},
    {State::BeforeMove,
     {},
     {{"throwHardcodedDicesInput1", "0"}, {"throwHardcodedDicesInput2", "3"}},
     "ThrowHardcodedDices",
     "Cada dado debe valer entre 1 y 6."},
    {State::BeforeMove,
     {},
     {{"throwHardcodedDicesInput1", "1"}, {"throwHardcodedDicesInput2", "7"}},
     "ThrowHardcodedDices",
     "Cada dado debe valer entre 1 y 6."},
    {State::BeforeMove,
     {},
     {{"throwMagicDicesInput", "1"}},
     "ThrowMagicDices",
     "Los dados mágicos deben sumar entre 2 y 12."},
    {State::BeforeMove,
     {},
     {{"throwMagicDicesInput", "13"}},
     "ThrowMagicDices",
     "Los dados mágicos deben sumar entre 2 y 12."},
    {State::AuctionRunning, {}, {{"auctionCashInput", "-"}}, "Bid", "\"-\" no es un número entero."},
    {State::Moved,
     {"Negotiation"},
     {{"negotiationTileIdFromInput", "55"}},
     "AddFrom",
     "No hay ningún tile N°55, los tiles van del 1 al 40."},
    {State::Moved,
     {"Administrate"},
     {{"administrationTileIdInput", "-7"}},
     "Select",
     "No hay ningún tile N°-7, los tiles van del 1 al 40."},
    {State::Moved,
     {"Negotiation"},
     {{"negotiationCashFromInput", "-5"}, {"negotiationOfferToInput", "tester1"}},
     "NegotiationAccept",
     "El dinero de una oferta no puede ser negativo."},
};

// Every row gets a scene of its own, so a panel opened or a text typed for one row cannot change
// the answer in the next.
TEST(CoreTestCommands, EachCommandRefusesWithItsTextWhenTheTurnDoesNotFit) {
    for (const Refusal& row : kRefusals) {
        SCOPED_TRACE(std::string(row.command) + " with " + NameOf(row.state));
        ConsoleTestScene scene;
        Reach(scene, row.state);
        for (const std::string& button : row.pressedFirst) ASSERT_TRUE(scene.Press(button));
        for (const auto& [field, text] : row.typedFirst) ASSERT_TRUE(scene.Type(field, text));
        // The comparison values are read after the setup. In the Moved rows tester0 has already
        // paid 60000 for N°4, and that must not count as money moved by the refusal.
        const Game::Players& seats = scene.Match().GetPlayers();
        const std::int32_t cash0 = seats[0]->GetCash(), cash1 = seats[1]->GetCash();
        const Tile* position = scene.Match().GetActualPlayer().GetPosition();
        // The length of the log now, so that LogSince returns only what the command under test
        // adds.
        const std::size_t mark = scene.Log().size();

        ASSERT_TRUE(scene.Press(row.command));
        // Settling before the comparison means that a late consequence of the press would show up
        // as well.
        ASSERT_TRUE(scene.Settle());
        // Compares the whole addition and not a part of it: a refusal writes its one message and
        // nothing else.
        EXPECT_EQ(scene.LogSince(mark), std::string(row.message) + "\n\n");
        EXPECT_EQ(seats[0]->GetCash(), cash0) << "a refusal moves no money";
        EXPECT_EQ(seats[1]->GetCash(), cash1);
        EXPECT_EQ(scene.Match().GetActualPlayer().GetPosition(), position) << "a refusal moves nobody";
    }
}

TEST(CoreTestCommands, WithoutAMatchTheConsoleSaysSoAndEveryCommandRefuses) {
    // Totals of 0, 1, 1 and 9 seats fall outside 2 to 8. The last pair adds up to 2, which would
    // pass on the sum alone, so it shows that a negative count is refused on its own.
    for (const auto& [testers, ias] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {5, 4}, {-1, 3}}) {
        SCOPED_TRACE(std::to_string(testers) + " testers and " + std::to_string(ias) + " ias");
        ConsoleTestScene scene;
        scene.OpenConsole(testers, ias);
        EXPECT_EQ(scene.Console().GetGame(), nullptr);
        EXPECT_EQ(scene.Log(),
                  "No hay partida: se necesitan entre 2 y 8 jugadores entre testers e ias, configúrelos en "
                  "la escena de configuración.\n\n");
        // A sample from the turn, payment, negotiation, building and auction buttons. Without a
        // match they all give the same answer, before any check of their own such as a missing id
        // or bid.
        for (const char* command : {"ThrowDices", "EndTurn", "Pay", "Bankrupt", "Negotiation", "Select", "Bid"}) {
            const std::size_t mark = scene.Log().size();
            ASSERT_TRUE(scene.Press(command));
            EXPECT_EQ(scene.LogSince(mark), "No hay partida, les dije que sigan el orden correcto -.-\n\n") << command;
        }
    }
}

TEST(CoreTestCommands, TypedDiceMoveThePlayerOnTurnAndTheRandomThrowDrawsTwoFaces) {
    ConsoleTestScene scene;
    Reach(scene, State::BeforeMove);
    std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.ThrowFixed(1, 2));
    EXPECT_EQ(scene.LogSince(mark), "Dados lanzados: 1 y 2\n\nCayo en casillero obtenible: Avenida Niemeyer\nVale: "
                                    "60000\nUtilice los botones de compra para comprarlo o subastarlo.\n\n");
    // Board indices count from 0 and the printed numbers from 1, so a throw of 3 from the start
    // gives index 3, shown to the player as N°4.
    EXPECT_EQ(scene.Seat(0).GetPosition()->GetBoardIndex(), 3);
    EXPECT_NE(scene.Players().find("tester0 $2000000 posición: N° 4 Avenida Niemeyer\n"), std::string::npos)
        << scene.Players();

    // tester0 has to settle the purchase before EndTurn is accepted; only then can tester1 throw.
    ASSERT_TRUE(scene.Press("Buy"));
    ASSERT_TRUE(scene.Settle());
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    // Scripts the two faces just before the throw that draws them. 2 and 3 take tester1 from index
    // 0 to index 5, which is N°6.
    scene.host.GetRandom().ScriptInts({2, 3});
    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("ThrowDices"));
    // rfind with position 0 can match only at the very start, so this is a prefix test. The rest
    // of the landing text is left open.
    EXPECT_EQ(scene.LogSince(mark).rfind("El jugador tester1 a obtenidos los dados: 2 y 3\n\nCayo en casillero "
                                         "obtenible: Avenida Beira Mar\n",
                                         0),
              0u)
        << scene.LogSince(mark);
}

// Uses the same seat for both throws, so the second one also proves that the refused sum left the
// turn open.
TEST(CoreTestCommands, TheMagicDiceMoveByTheTypedSumOnceAndARefusedSumKeepsThem) {
    ConsoleTestScene scene;
    Reach(scene, State::BeforeMove);
    // 13 is the first sum that two dice cannot reach.
    ASSERT_TRUE(scene.Type("throwMagicDicesInput", "13"));
    ASSERT_TRUE(scene.Press("ThrowMagicDices"));
    EXPECT_TRUE(scene.Seat(0).CanUseTrickDices()) << "a refused sum keeps the bonus";

    ASSERT_TRUE(scene.Type("throwMagicDicesInput", "7"));
    const std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("ThrowMagicDices"));
    ASSERT_TRUE(scene.Settle());
    // The magic throw logs the single typed sum, where the other throws log two faces.
    EXPECT_EQ(scene.LogSince(mark).rfind("Dados lanzados: 7\n\n", 0), 0u) << scene.LogSince(mark);
    // The typed sum is the distance: from index 0, a 7 leads to index 7, the tile numbered N°8.
    EXPECT_EQ(scene.Seat(0).GetPosition()->GetBoardIndex(), 7);
    // An accepted sum uses up the bonus, and the player panel has to follow the change.
    EXPECT_FALSE(scene.Seat(0).CanUseTrickDices());
    EXPECT_NE(scene.Players().find("Puede usar dados mágicos: no\n"), std::string::npos);
}

TEST(CoreTestCommands, BuyingTakesTheTileAndTheProtocolHandsTheTurnOnAfterTheMove) {
    ConsoleTestScene scene;
    Reach(scene, State::PurchasePending);
    const std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Buy"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.LogSince(mark), "El jugador tester0 ha comprado el casillero: Avenida Niemeyer por 60000.\n\n");
    // Property takes the printed tile number, not the board index, so 4 is the tile at index 3.
    EXPECT_EQ(scene.Property(4).GetOwner(), &scene.Seat(0));
    EXPECT_EQ(scene.Seat(0).GetCash(), 2000000 - 60000);
    // The rent shown is the one for no houses, and the owner appears by name as soon as the
    // purchase is done.
    EXPECT_NE(scene.Board().find("N°4 Avenida Niemeyer\nPrecio: 60000, barrio: verde, Dueño: tester0, Cantidad de "
                                 "casas(5 = hotel): 0, Alquiler: 4000, Hipotecado: no\n\n"),
              std::string::npos)
        << scene.Board();
    // EndTurn is accepted in this state. While the purchase was pending the same button answered
    // with kBuyOrAuction.
    EXPECT_EQ(scene.Match().GetGameState(), GameState::StartTurnAfterMove);

    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.Match().GetActualPlayer().GetName(), "tester1");
}

TEST(CoreTestCommands, APurchaseAboveTheCashIsRefusedAndTheTileCanStillGoToAuction) {
    ConsoleTestScene scene;
    Reach(scene, State::PurchasePending);
    // Takes away 1999000 and leaves 1000, well below the price of 60000. It is done after the
    // landing, so the purchase is already on offer when the cash runs short.
    scene.Seat(0).AddCash(-(2000000 - 1000));
    const std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Buy"));
    EXPECT_EQ(scene.LogSince(mark), "No se pudo comprar el tile, verifique el dinero que tiene.\n\n");
    // A failed purchase must leave the tile unowned and still pending. If it cleared the offer,
    // the Auction press below would be refused for having nothing to auction.
    EXPECT_EQ(scene.Property(4).GetOwner(), nullptr);
    ASSERT_TRUE(scene.Press("Auction"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_NE(scene.Match().GetActualAuction(), nullptr);
}

// The bids run 2 from tester0, 3 refused and 4 from tester1, after which tester0 withdraws and
// tester1 wins. A bid has to be above the minimum shown, which is itself one above the current
// offer.
TEST(CoreTestCommands, AnAuctionShowsItsMinimumTakesBidsAboveItAndEndsWithTheWinner) {
    ConsoleTestScene scene;
    Reach(scene, State::AuctionRunning);
    EXPECT_NE(scene.Log().find("Ha iniciado una subasta por el casillero: Avenida Niemeyer.\nEl primero en ofertar "
                               "es: tester0.\n\nEs el turno de tester0 para ofertar en la subasta.\nLa oferta actual "
                               "es: 0\n\n"),
              std::string::npos)
        << scene.Log();
    EXPECT_EQ(scene.TextOf("auctionTileIdText"), "Avenida Niemeyer");
    // With no offer yet the current one is 0, so the minimum shown is 1 and the lowest bid
    // accepted is 2.
    EXPECT_EQ(scene.TextOf("auctionMinBidText"), "Min bid: 1");

    ASSERT_TRUE(scene.Type("auctionCashInput", "2"));
    std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Bid"));
    EXPECT_EQ(scene.LogSince(mark), "Ha ofertado: 2\n\nEs el turno de tester1 para ofertar en la subasta.\nLa oferta "
                                    "actual es: 2\n\n");
    EXPECT_EQ(scene.TextOf("auctionMinBidText"), "Min bid: 3");
    // After the bid of 2 the panel shows 3. Typing exactly that is refused, and the turn to bid
    // stays with tester1.
    ASSERT_TRUE(scene.Type("auctionCashInput", "3"));
    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Bid"));
    EXPECT_EQ(scene.LogSince(mark), "La oferta debe ser mayor que la oferta mínima.\n\n")
        << "the shown minimum is refused";
    // tester1 bids again, this time one above the minimum shown, and the turn to bid goes back to
    // tester0.
    ASSERT_TRUE(scene.Type("auctionCashInput", "4"));
    ASSERT_TRUE(scene.Press("Bid"));
    // Marked after the winning bid, so the texts below belong to the withdrawal and to the end of
    // the auction that it causes.
    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Forfeit"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.LogSince(mark).rfind("Se ha retirado de la subasta.\n\n", 0), 0u);
    EXPECT_NE(scene.LogSince(mark).find("El jugador tester1 gano la subasta, ofreciendo 4 por el casillero Avenida "
                                        "Niemeyer\n\n"),
              std::string::npos)
        << scene.LogSince(mark);
    EXPECT_EQ(scene.Property(4).GetOwner(), &scene.Seat(1));
    // The winner pays the bid of 4 and not the tile's price, and becomes the owner although
    // tester0 was the one who landed there.
    EXPECT_EQ(scene.Seat(1).GetCash(), 2000000 - 4);
    // The end of the auction also has to empty its panel: the tile name goes and the minimum keeps
    // only its label.
    EXPECT_EQ(scene.TextOf("auctionTileIdText"), "");
    EXPECT_EQ(scene.TextOf("auctionMinBidText"), "Min bid: ");
    EXPECT_EQ(scene.Match().GetGameState(), GameState::StartTurnAfterMove) << "the auction's end handed back";
}

TEST(CoreTestCommands, ARentWaitsForItsAcknowledgementBeforeTheTurnGoesOn) {
    ConsoleTestScene scene;
    Reach(scene, State::PaymentPending);
    EXPECT_NE(scene.Log().find("Cayo en el casillero Avenida Niemeyer de tester0, debe pagar $4000\nUsar panel de "
                               "botones de pago para pagar.\n\n"),
              std::string::npos);
    // Lets ten frames pass without input, to show that time alone does not settle the rent.
    scene.host.RunFrames(10);
    // tester1's token has already moved, yet the match stays in the state before the move until
    // the rent is acknowledged.
    EXPECT_EQ(scene.Match().GetGameState(), GameState::StartTurnBeforeMove) << "the hand-back waits for the tester";

    const std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Pay"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.LogSince(mark), "Ha pagado 4000 por el tile Avenida Niemeyer.\nUtilize los botones de turno para "
                                    "continuar.\n\n");
    EXPECT_EQ(scene.Match().GetGameState(), GameState::StartTurnAfterMove);
    // The payer goes from 2000000 to 1996000. The owner had 1940000 after buying the tile and now
    // has 1944000, so the rent moves whole from one seat to the other.
    EXPECT_EQ(scene.Seat(1).GetCash(), 2000000 - 4000);
    EXPECT_EQ(scene.Seat(0).GetCash(), 2000000 - 60000 + 4000);
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.Match().GetActualPlayer().GetName(), "tester0");
}

// BailDue refuses both ThrowDices and ThrowMagicDices in the table above; here PayBail removes
// that block within the same turn.
TEST(CoreTestCommands, TheBailPaidOnTheLastJailedTurnLetsThePlayerThrow) {
    ConsoleTestScene scene;
    Reach(scene, State::BailDue);
    EXPECT_NE(scene.Log().find("Turno previo a dados de: tester1\n\nDebe pagar la fianza para poder jugar, ya no "
                               "quedan oportunidades para obtener dados dobles.\n\n"),
              std::string::npos)
        << scene.Log();
    const std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("PayBail"));
    EXPECT_EQ(scene.LogSince(mark), "Pago fianza.\n\n");
    // Freedom and the charge of 50000 are both checked straight after the press, with no settling
    // in between.
    EXPECT_FALSE(scene.Seat(1).IsJailed());
    EXPECT_EQ(scene.Seat(1).GetCash(), 2000000 - 50000);
    // 2 and 3 are not a double, so it is the paid bail that lets tester1 leave. SetJailed did not
    // move the token from the start, which is why the throw ends at index 5.
    ASSERT_TRUE(scene.ThrowFixed(2, 3));
    EXPECT_EQ(scene.Seat(1).GetPosition()->GetBoardIndex(), 5);
}

TEST(CoreTestCommands, MortgagingPaysOnceAndRedeemingChargesTheValue) {
    ConsoleTestScene scene;
    Reach(scene, State::Moved);
    // Typed once for the three presses below, which all read the id from this field.
    ASSERT_TRUE(scene.Type("mortgageTileId", "4"));
    std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Mortgage"));
    EXPECT_EQ(scene.LogSince(mark), "Ha hipotecado el tile + Avenida Niemeyer.\n\n");
    EXPECT_TRUE(scene.Property(4).IsMortgaged());
    const std::int32_t mortgaged = scene.Seat(0).GetCash();
    // The mortgage pays 30000, half the price of 60000, which brings tester0 from 1940000 to
    // 1970000.
    EXPECT_EQ(mortgaged, 2000000 - 60000 + 30000);
    // The board text goes on showing the rent of 4000 while the tile is mortgaged; only the
    // mortgage flag changes.
    EXPECT_NE(scene.Board().find("Alquiler: 4000, Hipotecado: si\n"), std::string::npos);

    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Mortgage"));
    EXPECT_EQ(scene.LogSince(mark), "El tile ya esta hipotecado.\n\n");
    EXPECT_EQ(scene.Seat(0).GetCash(), mortgaged) << "a second mortgage pays nothing";

    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Unmortgage"));
    EXPECT_EQ(scene.LogSince(mark), "Ha deshipotecado el tile + Avenida Niemeyer.\n\n");
    EXPECT_FALSE(scene.Property(4).IsMortgaged());
    // Measured from the cash held after mortgaging, with the charge read from the property instead
    // of being written out here.
    EXPECT_EQ(scene.Seat(0).GetCash(), mortgaged - scene.Property(4).GetMortgagePrice());
}

TEST(CoreTestCommands, EndingTheTurnPassesItAndBankruptcyEndsATwoSeatMatch) {
    ConsoleTestScene scene;
    Reach(scene, State::Moved);
    std::size_t mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.LogSince(mark), "Fin de turno de: tester0\n\nTurno previo a dados de: tester1\n\n");

    // The button acts on the player on turn, who is now tester1. With two seats that leaves a
    // single player, so the match ends as well.
    mark = scene.Log().size();
    ASSERT_TRUE(scene.Press("Bankrupt"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.LogSince(mark), "Declaro bancarota.\n\nHa finalizado el juego.\n\n");
    EXPECT_TRUE(scene.Seat(1).HasLost());
    // The loser stays listed, with cash, position and unused bonuses as they were; only the last
    // line marks the loss.
    EXPECT_NE(scene.Players().find("tester1 $2000000 posición: N° 1 Salida\nTurnos en carcel: 0\nPuede usar pagar la "
                                   "mitad: si\nPuede usar construcción gratuita: si\nPuede usar dados mágicos: si\nEl "
                                   "jugador ha perdido: si\n\n"),
              std::string::npos)
        << scene.Players();

    // Every event of the match was dropped at its end.
    mark = scene.Log().size();
    // Game's events are static and can still be raised after the end. A console handler that was
    // still subscribed would write to the log, so an unchanged log shows that it has let go.
    Game::onStartGame.Raise(scene.Match());
    Game::onPlayerBankrupt.Raise(scene.Seat(0));
    EXPECT_EQ(scene.LogSince(mark), "");
}

// Compares the full log instead of the text since a mark, because a mark taken before the cleaning
// would lie beyond the end of the emptied log.
TEST(CoreTestCommands, CleaningTheLogEmptiesItAndTheLogGoesOnAfterwards) {
    ConsoleTestScene scene;
    Reach(scene, State::Moved);
    ASSERT_TRUE(scene.Press("CleanLog"));
    EXPECT_EQ(scene.Log(), "");
    ASSERT_TRUE(scene.Press("EndTurn"));
    ASSERT_TRUE(scene.Settle());
    EXPECT_EQ(scene.Log(), "Fin de turno de: tester0\n\nTurno previo a dados de: tester1\n\n");
}

} // namespace
} // namespace console
