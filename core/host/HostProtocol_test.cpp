// The host protocol on the tiny board (testdata/README.md), over the real
// frame queue, with a host that records what it is asked for:
//
//    0 cornerStart    1 streetA1 (A)   2 cardTile0 (deck 0)  3 streetA2 (A)
//    4 taxPlain       5 companyCount   6 cornerJail          7 streetB1 (B)
//    8 streetB2 (B)   9 streetB3 (B)  10 companyDice        11 cornerFree
//   12 taxSemaphore  13 roulette      14 cardTile1 (deck 1) 15 cornerGoToJail
//
// Every throw below is 1 and 2, so P0 ends three tiles past his start.
#include "core/host/HostProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Auction.h"
#include "core/Cards/Card.h"
#include "core/Game.h"
#include "core/IAPlayer.h"
#include "core/Player.h"
#include "core/ScriptedRandom.h"
#include "core/Trade.h"
#include "core/host/StepQueue.h"
#include "core/testing/EventRecorder.h"
#include "core/testing/MatchFixture.h"

namespace {

using Pace = HostFrontEnd::Pace;
using Json = DocumentReader::Json;

enum class Seat { Person, Computer };

// Unequal faces, so the throw is no double and does not itself bring another throw into the
// expected records.
constexpr std::array<std::int32_t, 2> kFaces{1, 2};

// The fixture is both the match's host and the protocol's front end. It uses the front end's
// default constructor, so Steps() gives null and every Later goes through Schedule, where its pace
// is recorded.
class HostProtocolTest : public ::testing::Test, public GameHost, public HostFrontEnd {
protected:
    // The events are static members of Game, shared by all matches, so each test starts by
    // dropping what an earlier one may have left on them.
    void SetUp() override { Game::UnSuscribeEventFromGame(); }
    // The order matters: the protocol lets go of the match first, then the waiting steps go, which
    // hold references to the match and its players, and the match is freed last. The table tests
    // also call this before each case, so it must work with no match built.
    void TearDown() override {
        protocol.Detach();
        queue.Clear();
        game.reset();
        Game::UnSuscribeEventFromGame();
    }

    // GameHost
    int MinDice() const override { return 2; }
    int MaxDice() const override { return 12; }
    // The engine's own delayed steps share the queue but leave no entry in `paces`, which holds
    // the protocol's requests alone.
    void DelayedMethod(StepAction action) override { queue.Add(std::move(action)); }
    bool HoldsMatch() const override { return true; }

    // HostFrontEnd: records each request and answers it at once.
    void Schedule(Pace pace, HostStep step) override {
        // Noted when asked for, so `paces` has the order of scheduling and includes steps that
        // never get to run.
        paces.push_back(pace);
        queue.Add(pace, std::move(step));
    }
    void RollDice(Player& player) override {
        rolled.push_back(player.GetName());
        // Throws inside the call, which the front end's contract allows for dice, roulette and
        // cards.
        protocol.Throw(player, kFaces);
    }
    // The lowest stake keeps the expected cash easy to work out.
    std::int32_t RouletteStake(Player&, std::int32_t lowest, std::int32_t) override { return lowest; }
    void SpinRoulette(Player&) override {
        // With no sector lined up the wheel stops on WinDouble, which settles the bet in one spin.
        const RouletteResult sector = sectors.empty() ? RouletteResult::WinDouble : sectors.front();
        if (!sectors.empty()) sectors.pop_front();
        ++spins;
        if (playersStakes.empty()) {
            protocol.RouletteStopped(sector);
            return;
        }
        // One spin is reported once for each stake, so a refused stake can be followed by one that
        // is taken.
        for (std::int32_t stake : playersStakes) stakesTaken.push_back(protocol.RouletteStopped(sector, stake));
    }
    void ShowCard(Player& drawer, Card& card) override {
        shown.push_back(card.GetId());
        // The card is answered with the case's `answer`, also when a second card is drawn in reply
        // to the first.
        protocol.CarryOutCard(drawer, card, answer);
    }
    void CashMovedUnannounced(Player& player, std::int32_t delta) override {
        unannounced.emplace_back(player.GetName(), delta);
    }
    void Fault(std::string message) override { faults.push_back(std::move(message)); }

    // The seats "P0", "P1", ... in turn order with 1500 each, the hand-backs
    // recorded and the protocol attached.
    Game& Build(const std::vector<Seat>& seats, Json board = LoadFixture("TinyBoard.json")) {
        MatchOptions options{.seats = {}, .cash = 1500, .board = std::move(board)};
        for (std::size_t i = 0; i < seats.size(); ++i)
            options.seats.push_back({"P" + std::to_string(i), seats[i] == Seat::Computer});
        game = MatchFixture::NewMatch(std::move(options), *this);
        // Null if the match uses another random source; only the trade test needs it.
        random = dynamic_cast<ScriptedRandom*>(&game->GetRandom());
        // Watched before the protocol attaches. onEmptyObtainable is no hand-back, but it marks a
        // landing where the protocol rightly schedules nothing and waits for a choice.
        handBacks.Watch(Game::onStartTurnAfterMove, "onStartTurnAfterMove");
        handBacks.Watch(Game::onEndTurnAfterMove, "onEndTurnAfterMove");
        handBacks.Watch(Game::onDoubleDice, "onDoubleDice");
        handBacks.Watch(Game::onEmptyObtainable, "onEmptyObtainable");
        protocol.Attach(*game);
        return *game;
    }

    Player& P(int seat) { return *game->GetPlayers()[static_cast<std::size_t>(seat)]; }
    // The seat must be a computer player's: AsIA gives null for a person.
    IAPlayer& Computer(int seat) { return *P(seat).AsIA(); }
    ObtainableTile& Property(const std::string& id) { return *game->FindTile(id)->AsObtainable(); }
    void Give(Player& player, const std::string& id) { GiveProperty(*game, player, Property(id)); }
    void Place(Player& player, int index) {
        player.SetPosition(game->GetBoard()[static_cast<std::size_t>(index)].get());
    }
    // P0 throws 1 and 2 from `start`.
    void ThrowFrom(int start) {
        // The match need not have been started: P0, the first seat, is on turn as soon as it is
        // built.
        Place(P(0), start);
        // A failed ASSERT leaves this helper only; the calling test still goes on.
        ASSERT_TRUE(protocol.Throw(P(0), kFaces));
    }
    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) queue.RunFrame(*game);
    }
    // Runs frames until nothing is queued or the first turn has passed.
    void Settle() {
        // The limit of 100 frames ends a sequence that would keep queueing steps. Stopping at the
        // first passed turn keeps the next player's requests out of the records.
        for (int frame = 0; frame < 100 && protocol.TurnsPlayed() == 0; ++frame)
            if (!queue.RunFrame(*game)) return;
    }

    StepQueue queue;
    HostProtocol protocol{*this};
    std::unique_ptr<Game> game;
    ScriptedRandom* random = nullptr;
    EventRecorder handBacks; // the engine's answers that end or continue a sequence

    std::vector<Pace> paces;
    std::vector<std::string> rolled;
    std::vector<std::string> shown;
    std::vector<std::pair<std::string, std::int32_t>> unannounced;
    std::vector<std::string> faults;
    std::deque<RouletteResult> sectors;
    // Stakes a person sets on the roulette, reported with the stop in turn,
    // and whether each was taken.
    std::vector<std::int32_t> playersStakes;
    std::vector<bool> stakesTaken;
    HostProtocol::CardAnswer answer = HostProtocol::CardAnswer::Accept;
    int spins = 0;
};

TEST_F(HostProtocolTest, EveryLandingIsHandedBackOnceInItsOwnWay) {
    struct Case {
        const char* name;
        int start;
        std::function<void()> arrange;
        std::vector<Pace> paces;
        std::vector<std::string> handBacks;
    };
    // What EndBeforeMove leads to when the player goes on to the phase after his move.
    const std::vector<std::string> afterMove{"onStartTurnAfterMove"};
    // The tile reached is the start plus 3, modulo the 16 tiles: 4 leads to streetB1 at 7, and 13
    // wraps round to cornerStart at 0. Most landings need one Shown step, the hand-back. The
    // semaphore needs one to charge the tax and one to hand back, the roulette one to spin and one
    // to hand back. A card tile needs one for the notice, after which CarryOutCard hands back
    // directly.
    const std::vector<Case> cases = {
        {"rent of another's street", 4, [this] { Give(P(1), "streetB1"); }, {Pace::Shown}, afterMove},
        {"fee of another's company", 2, [this] { Give(P(1), "companyCount"); }, {Pace::Shown}, afterMove},
        {"own street", 4, [this] { Give(P(0), "streetB1"); }, {Pace::Shown}, afterMove},
        {"plain tax", 1, [] {}, {Pace::Shown}, afterMove},
        {"stopping on the start", 13, [] {}, {Pace::Shown}, afterMove},
        {"free parking paying out, with no event of its own",
         8,
         [this] { game->AddTaxPayed(100); },
         {Pace::Shown},
         afterMove},
        {"semaphore, whose tax hands back", 9, [] {}, {Pace::Shown, Pace::Shown}, afterMove},
        {"roulette, spun then handed back", 10, [] {}, {Pace::Shown, Pace::Shown}, afterMove},
        {"card tile", 15, [] {}, {Pace::Shown}, afterMove},
        {"failed throw in jail", 6, [this] { P(0).SetJailed(3); }, {Pace::Shown}, afterMove},
        {"go-to-jail corner, whose jail sequence ends the turn",
         12,
         [] {},
         {Pace::JailSequence},
         {"onEndTurnAfterMove"}},
        {"unowned street, left to the person's choice", 4, [] {}, {}, {"onEmptyObtainable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a match of its own, so ownership, cash and jail from one row do not reach
        // the next.
        TearDown();
        // The records belong to the fixture and outlive the match. `faults` is not emptied, as no
        // case may add to it.
        paces.clear();
        handBacks.Reset();
        Build({Seat::Person, Seat::Person});
        c.arrange();

        ThrowFrom(c.start);
        Settle();

        // The exact list also rules out a second hand-back, which would show as one more Shown.
        EXPECT_EQ(paces, c.paces);
        EXPECT_EQ(handBacks.names, c.handBacks);
        EXPECT_TRUE(faults.empty());
    }
}

// Deck 0 of the tiny board with the card `id` on top (the decks keep their
// document order under the scripted random source).
Json BoardWithCardOnTop(const std::string& id) {
    Json board = LoadFixture("TinyBoard.json");
    // A reference, so that the rotation below changes the board that is returned.
    Json& deck = board["cardsNormals"][0];
    // An unknown id gives the end of the deck, and the rotation then leaves the order as it was.
    auto top = std::find_if(deck.begin(), deck.end(), [&](const Json& card) { return card["id"] == id; });
    // Rotating rather than swapping keeps the cards in sequence: with n10 on top, n11 is drawn
    // next, which the pay-or-draw case relies on.
    std::rotate(deck.begin(), top, deck.end());
    return board;
}

TEST_F(HostProtocolTest, EveryDrawnCardIsCarriedOutByItsKindAndHandedBackOnce) {
    using Answer = HostProtocol::CardAnswer;
    struct Case {
        const char* name;
        const char* card;
        Seat drawer;
        Answer answer;
        std::vector<std::string> shown;
        std::vector<Pace> paces;
        std::vector<std::string> handBacks;
        // Defaults for the rows that expect no payer reported and no card kept.
        std::vector<std::pair<std::string, std::int32_t>> unannounced = {};
        std::size_t cardsKept = 0;
    };
    const std::vector<std::string> afterMove{"onStartTurnAfterMove"};
    const std::vector<std::string> endOfTurn{"onEndTurnAfterMove"};
    // The first Shown in each row is the card's notice. Cash adds none, since CarryOutCard hands
    // back directly. The roulette adds two, for the spin and the hand-back, and the move to the
    // start adds one for its landing. A move onto an unowned tile stops at onEmptyObtainable. The
    // computer player's row is told DrawAnother, yet shows one card and goes on to the end of the
    // turn, because that answer counts for persons only.
    const std::vector<Case> cases = {
        {"cash", "n00", Seat::Person, Answer::Accept, {"n00"}, {Pace::Shown}, afterMove},
        {"move, whose landing decides",
         "n01",
         Seat::Person,
         Answer::Accept,
         {"n01"},
         {Pace::Shown},
         {"onEmptyObtainable"}},
        {"roulette", "n02", Seat::Person, Answer::Accept, {"n02"}, {Pace::Shown, Pace::Shown, Pace::Shown}, afterMove},
        {"move to the start, whose landing hands back",
         "n03",
         Seat::Person,
         Answer::Accept,
         {"n03"},
         {Pace::Shown, Pace::Shown},
         afterMove},
        {"kept jail card", "n04", Seat::Person, Answer::Accept, {"n04"}, {Pace::Shown}, afterMove, {}, 1},
        {"from every other player, each payer reported",
         "n05",
         Seat::Person,
         Answer::Accept,
         {"n05"},
         {Pace::Shown},
         afterMove,
         {{"P1", -50}}},
        {"throw again", "n06", Seat::Person, Answer::Accept, {"n06"}, {Pace::Shown}, {"onDoubleDice"}},
        {"cash by the dice", "n07", Seat::Person, Answer::Accept, {"n07"}, {Pace::Shown}, afterMove},
        {"tax on buildings", "n08", Seat::Person, Answer::Accept, {"n08"}, {Pace::Shown}, afterMove},
        {"to the next company, whose landing decides",
         "n09",
         Seat::Person,
         Answer::Accept,
         {"n09"},
         {Pace::Shown},
         {"onEmptyObtainable"}},
        {"pay or draw, paid", "n10", Seat::Person, Answer::Accept, {"n10"}, {Pace::Shown}, afterMove},
        {"pay or draw, answered by another card",
         "n10",
         Seat::Person,
         Answer::DrawAnother,
         {"n10", "n11"},
         {Pace::Shown, Pace::Shown, Pace::JailSequence},
         endOfTurn},
        {"pay or draw drawn by a computer player, which always pays",
         "n10",
         Seat::Computer,
         Answer::DrawAnother,
         {"n10"},
         {Pace::Shown, Pace::ComputerEndTurn},
         {"onStartTurnAfterMove", "onEndTurnAfterMove"}},
        {"go to jail, whose jail sequence ends the turn",
         "n11",
         Seat::Person,
         Answer::Accept,
         {"n11"},
         {Pace::Shown, Pace::JailSequence},
         endOfTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        paces.clear();
        shown.clear();
        unannounced.clear();
        handBacks.Reset();
        // Set before the throw, as ShowCard reads it while the frames run.
        answer = c.answer;
        Build({c.drawer, Seat::Person}, BoardWithCardOnTop(c.card));

        // 15 plus 3 is 18, which wraps round to tile 2, the card tile of deck 0.
        ThrowFrom(15);
        Settle();

        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(paces, c.paces);
        EXPECT_EQ(handBacks.names, c.handBacks);
        EXPECT_EQ(unannounced, c.unannounced);
        // The jail card alone stays with its drawer; the others leave his hand empty.
        EXPECT_EQ(P(0).GetCards().size(), c.cardsKept);
        EXPECT_TRUE(faults.empty());
    }
}

TEST_F(HostProtocolTest, AComputerTurnIsCarriedOutRequestByRequest) {
    Build({Seat::Computer, Seat::Person});
    // From tile 0 the throw reaches streetA2 at 3, which nobody owns and which the 1500 in cash
    // can pay for.
    game->StartGame();
    Settle();

    // Throw, buy the street it stopped on, hand back, end the turn.
    EXPECT_EQ(paces, (std::vector<Pace>{Pace::ComputerThrow, Pace::NoAuction, Pace::Shown, Pace::ComputerEndTurn}));
    EXPECT_EQ(rolled, std::vector<std::string>{"P0"});
    EXPECT_EQ(Property("streetA2").GetOwner(), &P(0));
    // The purchase itself is not watched, so it leaves no name between the landing and the
    // hand-back.
    EXPECT_EQ(handBacks.names,
              (std::vector<std::string>{"onEmptyObtainable", "onStartTurnAfterMove", "onEndTurnAfterMove"}));
    EXPECT_EQ(&game->GetActualPlayer(), &P(1));
    EXPECT_TRUE(faults.empty());
}

TEST_F(HostProtocolTest, AComputerThatAsksTwiceToThrowThrowsOnce) {
    Build({Seat::Computer, Seat::Person});
    game->StartGame();
    RunFrames(1); // the computer player asks to throw
    // A second request made while the first one's step still waits: `computerThrowPending` drops
    // it without scheduling anything.
    game->OnIaThrowDices();
    RunFrames(1);

    EXPECT_EQ(rolled, std::vector<std::string>{"P0"});
    EXPECT_EQ(std::count(paces.begin(), paces.end(), Pace::ComputerThrow), 1);
}

TEST_F(HostProtocolTest, AComputerWhoCannotPayTheStreetHasItAuctionedAndGoesOnAfterTheAuction) {
    Build({Seat::Computer, Seat::Computer});
    // Leaves P0 with 10, too little for the street he is about to reach.
    P(0).AddCash(-1490);
    game->StartGame();
    Settle();

    // The NoAuction step starts the auction, the AuctionBoard step opens its bidding, and the
    // auction's end schedules the Shown hand-back, after which P0 ends his turn.
    EXPECT_EQ(paces, (std::vector<Pace>{Pace::ComputerThrow, Pace::NoAuction, Pace::AuctionBoard, Pace::Shown,
                                        Pace::ComputerEndTurn}));
    // Checks that the street was sold, not to whom.
    EXPECT_NE(Property("streetA2").GetOwner(), nullptr);
    EXPECT_EQ(game->GetActualAuction(), nullptr);
    // Shows that Settle stopped because the turn passed, not because its frames ran out.
    EXPECT_EQ(protocol.TurnsPlayed(), 1);
    EXPECT_TRUE(faults.empty());
}

TEST_F(HostProtocolTest, AComputerOnItsLastJailedTurnHasTheBailPaidAndThenThrows) {
    Build({Seat::Computer, Seat::Person});
    Place(P(0), 6);
    // One jailed turn left, which makes the computer player ask to pay instead of trying a throw.
    P(0).SetJailed(1);
    game->StartGame();
    RunFrames(3); // decides, has the bail paid, decides again

    EXPECT_FALSE(P(0).IsJailed());
    // The frames stop with the throw still waiting, so no landing has changed the cash and the
    // bail is the whole difference.
    EXPECT_EQ(P(0).GetCash(), 1500 - game->GetGameConfig().GetJailBail());
    EXPECT_EQ(paces, (std::vector<Pace>{Pace::Shown, Pace::ComputerThrow}));
}

TEST_F(HostProtocolTest, AComputersEndOfTurnDuringTheJailSequenceLeavesTheTurnToIt) {
    Build({Seat::Computer, Seat::Person, Seat::Person});
    ThrowFrom(12); // to the go-to-jail corner
    // Raised by hand while the jail step waits in the queue; `iaJailed` keeps it from adding a
    // ComputerEndTurn step.
    game->OnIaEndTurn(Computer(0));
    Settle();

    EXPECT_EQ(paces, std::vector<Pace>{Pace::JailSequence});
    EXPECT_EQ(handBacks.names, std::vector<std::string>{"onEndTurnAfterMove"});
    // The turn went on by one seat, to P1.
    EXPECT_EQ(&game->GetActualPlayer(), &P(1));
}

TEST_F(HostProtocolTest, AComputerIsResumedInThePhaseItWasDecidingIn) {
    struct Case {
        const char* name;
        bool beforeMove;
        const char* nextRequest;
    };
    const Case cases[] = {
        {"before its move", true, "onIaThrowDices"},
        {"after its move", false, "onIaEndTurn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Build({Seat::Computer, Seat::Person});
        // Both own a street of group B, so the computer player offers a trade:
        // the first draw negotiates; then the target, a price margin of 29
        // percent and no tile offered.
        Give(P(0), "streetB1");
        Give(P(1), "streetB2");
        random->Push({0, 0, 29, 99});
        std::shared_ptr<Trade> offered;
        base::ConnectionBag listening;
        listening.Listen(Game::onPlayerMakesOffer, [&](const std::shared_ptr<Trade>& trade) { offered = trade; });
        // Watched before play begins, so that a request made ahead of the offer would be caught by
        // the check below.
        EventRecorder requests;
        requests.Watch(Game::onIaThrowDices, "onIaThrowDices");
        requests.Watch(Game::onIaEndTurn, "onIaEndTurn");

        // Starting the match puts P0 in the phase before his move. Throwing from 4 takes him to
        // his own streetB1 at 7, whose hand-back opens the phase after it.
        if (c.beforeMove)
            game->StartGame();
        else
            ThrowFrom(4); // onto its own street
        for (int frame = 0; frame < 10 && offered == nullptr; ++frame) RunFrames(1);
        ASSERT_NE(offered, nullptr);
        // The computer player asks for nothing while his offer is open; the answer is what resumes
        // him.
        ASSERT_TRUE(requests.names.empty());

        random->Push(50); // no dealing this time
        // The test answers for P1, a person. The refusal's event makes the protocol resume the
        // player on turn.
        offered->RefuseOffer();
        RunFrames(1);

        EXPECT_EQ(requests.names, std::vector<std::string>{c.nextRequest});
    }
}

TEST_F(HostProtocolTest, ADoubledRouletteStakeIsSpunAgainBeforeTheHandBack) {
    Build({Seat::Person, Seat::Person});
    // The first sector makes the bet ask for another spin, which the protocol schedules with the
    // same action; the second settles it and brings the hand-back.
    sectors = {RouletteResult::DoubleBid, RouletteResult::WinDouble};
    ThrowFrom(10);
    Settle();

    EXPECT_EQ(spins, 2);
    EXPECT_EQ(handBacks.names, std::vector<std::string>{"onStartTurnAfterMove"});
    EXPECT_GT(P(0).GetCash(), 1500);
    // A stop reported with no spin asked for settles nothing.
    protocol.RouletteStopped(RouletteResult::LoseAll);
    // Still the one hand-back from before. The late stop is ignored without a fault, because no
    // spin is pending.
    EXPECT_EQ(handBacks.names.size(), 1u);
    EXPECT_TRUE(faults.empty());
}

TEST_F(HostProtocolTest, AStakeTheBetRefusesLeavesTheSpinToBeSettledAtTheNextStake) {
    Build({Seat::Person, Seat::Person});
    const GameConfig& rules = game->GetGameConfig();
    // The first stake is one above the highest allowed and must be refused; the second is the
    // lowest and must be taken.
    playersStakes = {rules.GetRouletteMaxBid() + 1, rules.GetRouletteMinBid()};
    // One sector is enough: both stakes are reported for the same spin.
    sectors = {RouletteResult::WinDouble};
    const std::int32_t cash = P(0).GetCash();
    ThrowFrom(10);
    Settle();

    EXPECT_EQ(stakesTaken, (std::vector<bool>{false, true}));
    // WinDouble leaves the player ahead by one stake. The refused one has moved no cash.
    EXPECT_EQ(P(0).GetCash(), cash + rules.GetRouletteMinBid());
    EXPECT_EQ(handBacks.names, std::vector<std::string>{"onStartTurnAfterMove"});
    // The two-argument RouletteStopped reports a refusal by its result alone; the fault belongs to
    // the form without a stake.
    EXPECT_TRUE(faults.empty());
}

TEST_F(HostProtocolTest, ABidderDecisionMadeWhileOneIsCarriedOutWaitsInLine) {
    Build({Seat::Person, Seat::Person});
    // The auction is put in place directly, without its opening: Bid needs no more than a running
    // auction to pass to the decision.
    game->SetStartedAuction(
        std::make_shared<Auction>(*game, std::vector<Player*>{&P(0), &P(1)}, Property("streetA1"), P(0)));
    std::vector<std::string> order;
    protocol.Bid([&](Auction&) {
        order.push_back("first begins");
        // This call returns at once with its decision in line, so "first ends" is noted before
        // "second".
        protocol.Bid([&](Auction&) { order.push_back("second"); });
        order.push_back("first ends");
    });

    EXPECT_EQ(order, (std::vector<std::string>{"first begins", "first ends", "second"}));
    EXPECT_TRUE(faults.empty());
}

TEST_F(HostProtocolTest, ABidderDecisionTheAuctionCannotTakeIsReportedAndDropped) {
    struct Case {
        const char* name;
        bool auctionRunning;
        const char* fault;
    };
    const Case cases[] = {
        {"no auction running", false, "a bidder answered with no auction running"},
        {"a bidder asking again and again", true, "a bidder keeps asking for what the auction refuses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        // Emptied for each case, since each expects exactly one fault of its own.
        faults.clear();
        Build({Seat::Person, Seat::Person});
        if (c.auctionRunning)
            game->SetStartedAuction(
                std::make_shared<Auction>(*game, std::vector<Player*>{&P(0), &P(1)}, Property("streetA1"), P(0)));
        // The decision captures itself by reference and asks again each time it runs, so the line
        // never empties by itself.
        std::function<void(Auction&)> again = [&](Auction&) { protocol.Bid(again); };
        protocol.Bid(again);

        // Without an auction the first decision raises the fault. With one running, 100000 are
        // carried out before the next raises it. Either way it is reported once.
        EXPECT_EQ(faults, std::vector<std::string>{c.fault});
        // The line is empty again: the next decision is carried out.
        bool carried = false;
        protocol.Bid([&](Auction&) { carried = true; });
        // With no auction the next decision is refused in its turn, so it runs only in the case
        // that has one.
        EXPECT_EQ(carried, c.auctionRunning);
    }
}

} // namespace
