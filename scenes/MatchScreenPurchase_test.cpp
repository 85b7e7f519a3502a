// A person's purchase, rent, auction and roulette dialogs on the real match
// screen: his first throw with the dice fixed, every decision pressed on its
// button, what it changes and the one engine answer that ends the sequence.
#include "app/ShippedDocuments.h"
#include "core/Auction.h"
#include "core/Cards/Card.h"
#include "core/Game.h"
#include "core/GameConfig.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/RouletteResult.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/testing/EventRecorder.h"
#include "core/testing/Soak.h"
#include "engine/physics/WheelBody.h"
#include "match/Dices.h"
#include "match/InGamePlayerGUI.h"
#include "popups/AuctionPopUp.h"
#include "popups/NoticePanel.h"
#include "popups/NotificationsPopUp.h"
#include "popups/PayPopUp.h"
#include "popups/RoulettePopUp.h"
#include "popups/RouletteSectors.h"
#include "popups/SubPopUp.h"
#include "popups/TileDataPopUp.h"
#include "scenes/testing/MatchScreenHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scenes {
namespace {

using popups::RouletteSectors;

// The first street, three tiles from the start.
constexpr int kStreet = 3;
// A card tile three tiles from where the person starts.
constexpr int kBeforeCards = 12;

// A person (seat 0, on turn) against a computer player; his first throw is
// fixed and the match prepared before it starts.
class PersonsThrow {
public:
    // The start listener captures `this`, so the object has to stay where it was built. `prepare`
    // is copied into the listener and may be empty. The screen is built first, as the listener
    // uses it, and opened last, once the recorder and the listener are in place.
    PersonsThrow(int from, std::function<void(Game&)> prepare, std::optional<nlohmann::ordered_json> board = {}) {
        screen.reset(new MatchScreenHost({.seats = {Seat::Human, Seat::Computer}, .seed = 5, .board = std::move(board)}));
        handBacks.Watch(Game::onStartTurnAfterMove, "onStartTurnAfterMove");
        handBacks.Watch(Game::onEndTurnAfterMove, "onEndTurnAfterMove");
        handBacks.Watch(Game::onDoubleDice, "onDoubleDice");
        setUp.Listen(Game::onStartGame, [this, from, prepare](Game& game) {
            game.GetActualPlayer().SetPosition(game.GetBoard()[static_cast<std::size_t>(from)].get());
            // Cash is noted before `prepare` runs, and each difference is then reported to the
            // screen as a change that no engine event explains. A seat left as it was reports
            // nothing.
            std::vector<std::int32_t> cash;
            for (const auto& player : game.GetPlayers()) cash.push_back(player->GetCash());
            if (prepare) prepare(game);
            for (std::size_t seat = 0; seat < cash.size(); ++seat)
                if (const std::int32_t delta = game.GetPlayers()[seat]->GetCash() - cash[seat])
                    screen->Screen().onUnreportedCashChange.Raise(*game.GetPlayers()[seat], delta);
            // Three tiles in every test: from 0 to kStreet, or from kBeforeCards to tile 15. 1 and
            // 2 are no double, so a finished sequence should answer with onStartTurnAfterMove.
            screen->Screen().dices->FixResults(1, 2);
        });
        screen->Open();
    }

    // Closes his turn banner and presses the roll.
    testing::AssertionResult Throw() {
        // Each step returns its own failure at once, so the assertion in the test tells which one
        // was stuck: the banner opening, its button, the banner closing or the roll.
        popups::NotificationsPopUp& notices = *screen->Screen().notificationsPopUp;
        popups::SubPopUp& banner = notices.Panel(popups::NoticePanel::TurnBanner);
        if (auto shown = screen->RunUntil([&] { return banner.IsOpen(); }, 2); !shown) return shown;
        if (auto pressed = screen->probe.Click(*notices.playerBannerButton); !pressed) return pressed;
        if (auto closed = screen->RunUntil([&] { return !banner.IsOpen(); }, 2); !closed) return closed;
        // Taken after the match was prepared and just before the roll, so that tests can measure
        // everything the landing costs against it.
        cashBefore = Person().GetCash();
        return screen->probe.Click(*screen->Screen().playerGUI->rightButton);
    }

    testing::AssertionResult Until(const std::function<bool()>& condition, double seconds = 20) {
        return screen->RunUntil(condition, seconds);
    }
    // Waits for the object to appear, while the probe's IsShown looks at this moment alone. Tests
    // use the probe directly where something must already be shown or gone.
    testing::AssertionResult Shown(std::string_view path) {
        return Until([this, path] { return screen->probe.IsShown(path); });
    }
    // Waits until the button can be pressed, which covers opening animations and the computer
    // player's moves in between. The condition is tested first and the click made once.
    testing::AssertionResult Press(std::string_view path) {
        if (auto shown = Until([this, path] { return screen->probe.IsInteractable(path); }); !shown) return shown;
        return screen->probe.Click(path);
    }
    // The same for a button reached through a field instead of a path.
    testing::AssertionResult Press(engine::Button& button) {
        if (auto shown = Until([&button] { return button.IsActiveAndEnabled() && button.IsInteractable(); }); !shown)
            return shown;
        return screen->probe.Click(button);
    }

    // The engine's answers once the screen has settled: exactly one is the
    // sequence's hand-back.
    std::vector<std::string> Answers() {
        // The extra seconds give a second, unwanted hand-back time to arrive. The list covers
        // everything since the object was built, so it speaks for a single throw.
        screen->host.RunGameSeconds(3);
        return handBacks.names;
    }

    Game& GetGame() { return screen->GetGame(); }
    match::GameViewController& Screen() { return screen->Screen(); }
    Player& Person() { return *GetGame().GetPlayers()[0]; }
    Player& Computer() { return *GetGame().GetPlayers()[1]; }
    ObtainableTile& Street() { return *GetGame().GetBoard()[kStreet]->AsObtainable(); }

    // Declared first and so destroyed last, after the recorder and the listeners that were set up
    // around it.
    std::unique_ptr<MatchScreenHost> screen;
    EventRecorder handBacks;
    base::ConnectionBag setUp;
    std::int32_t cashBefore = 0;
};

// What a settled sequence must have recorded: a double or an end of turn in its place fails, and
// so does the same answer given twice.
const std::vector<std::string> kOneHandBack = {"onStartTurnAfterMove"};

// The dialog once its opening animation has ended.
void Shoot(MatchScreenHost& screen, const std::string& name) {
    screen.host.RunGameSeconds(1);
    screen.Shoot(name);
}

// Sets both sides of ownership, the player's tiles and the tile's owner, and moves no cash.
void Own(Game& game, int index, Player& owner) {
    ObtainableTile& tile = *game.GetBoard()[static_cast<std::size_t>(index)]->AsObtainable();
    owner.AddTile(tile);
    tile.SetOwner(game, &owner);
}

// The rows cross the bonus with the mortgage: paid in full without the bonus, halved with it, and
// a mortgaged street where the person holds the bonus but has nothing to spend it on.
TEST(MatchScreenPurchase, TheRentCardChargesWhatTheLandingCostsWithOrWithoutTheHalfPayment) {
    struct Case {
        const char* name;
        bool halfPayment;
        bool mortgaged;
        bool usesTheBonus;
    };
    for (const Case& c : {Case{"rent paid in full", false, false, false},
                          Case{"rent halved with the one-time bonus", true, false, true},
                          Case{"a mortgaged street charges nothing", true, true, false}}) {
        SCOPED_TRACE(c.name);
        PersonsThrow turn(0, [&c](Game& game) {
            Own(game, kStreet, *game.GetPlayers()[1]);
            if (c.mortgaged) game.GetBoard()[kStreet]->AsObtainable()->SetMortgaged();
            // Set in each row, to true or to false, so the outcome doesn't depend on what a new
            // player starts with.
            game.GetActualPlayer().SetCanUseOneTimeHalfPay(c.halfPayment);
        });
        std::int32_t rent = 0;
        // The amount is taken from the engine's event instead of being worked out again here. It
        // stays 0 if the event isn't raised.
        turn.setUp.Listen(Game::onPayRent, [&rent](Player&, Player&, std::int32_t amount, ObtainableTile&) { rent = amount; });
        ASSERT_TRUE(turn.Throw());
        ASSERT_TRUE(turn.Shown("PayPopUp"));
        popups::PayPopUp& card = *turn.Screen().payPopUp;
        EXPECT_FALSE(turn.Screen().playerGUI->rightButton->IsInteractable()) << "no second roll under the card";
        // The bonus is offered when the person holds it and there is rent to halve, so the
        // mortgaged row must not show its button.
        EXPECT_EQ(card.useCardButton->IsActiveAndEnabled(), c.halfPayment && !c.mortgaged);
        if (c.halfPayment && !c.mortgaged) Shoot(*turn.screen, "MatchScreen-RentCard");
        // Read with the card open, when the rent has already been paid. That is why the owner's
        // final cash is expected to be this amount less the refund, with no rent added.
        const std::int32_t owners = turn.Computer().GetCash();
        engine::Button& pressed = c.usesTheBonus ? *card.useCardButton : *card.acceptButton;
        ASSERT_TRUE(turn.Press(pressed));
        // A second tap on the closing card does nothing more.
        turn.screen->probe.Click(pressed);
        const std::int32_t percentage = turn.GetGame().GetGameConfig().GetOneTimeHalfPayPercentage();
        // Whole-number division, done in this order: at 50 percent 100 / 50 is 2, so a rent of 301
        // gives back 150 and the person has paid 151 in all.
        const std::int32_t refund = c.usesTheBonus ? rent / (100 / percentage) : 0;
        EXPECT_EQ(turn.Answers(), kOneHandBack);
        EXPECT_EQ(turn.Person().GetCash(), turn.cashBefore - rent + refund);
        EXPECT_EQ(turn.Computer().GetCash(), owners - refund);
        // The bonus is spent by using it and by nothing else: closing the card with the other
        // button must leave it in hand.
        EXPECT_EQ(turn.Person().CanUseOneTimeHalfPay(), c.halfPayment && !c.usesTheBonus);
        EXPECT_FALSE(turn.screen->probe.IsShown("PayPopUp"));
    }
}

TEST(MatchScreenPurchase, ThePropertyCardBuysInvestsOrAuctionsAndHandsBackOnce) {
    struct Case {
        const char* name;
        // Paths pressed in order. "AuctionWinner" is a marker and not a path: the loop below
        // replaces it with the notice's accept button.
        std::vector<const char*> presses;
        // Checked once the sequence has ended.
        std::function<void(PersonsThrow&)> check;
    };
    const std::vector<Case> cases = {
        {"bought, then continue", {"Offer/Buy_M button", "BuyTilePopUp card/Continue_M button"},
         [](PersonsThrow& turn) {
             // Buying costs the price and sets the owner. Investing costs the investment price and
             // leaves the street without an owner. For the auction the winning bid isn't fixed
             // here, so the cash is just expected to be lower.
             EXPECT_EQ(turn.Street().GetOwner(), &turn.Person());
             EXPECT_EQ(turn.Person().GetCash(), turn.cashBefore - turn.Street().GetPrice());
         }},
        {"invested after the question", {"Offer/Invest_M button", "Invest/Yes_M button"},
         [](PersonsThrow& turn) {
             EXPECT_EQ(turn.Street().GetOwner(), nullptr);
             EXPECT_EQ(turn.Person().GetCash(), turn.cashBefore - turn.Street().GetInvestmentPrice());
         }},
        {"sent to auction, where the computer player withdraws",
         {"Offer/Auction_M button", "Board/Bid_M button", "BidPanel/Panel/Bid_M button", "AuctionWinner"},
         [](PersonsThrow& turn) {
             EXPECT_EQ(turn.Street().GetOwner(), &turn.Person());
             EXPECT_LT(turn.Person().GetCash(), turn.cashBefore);
             EXPECT_FALSE(turn.screen->probe.IsShown("AuctionPopUp"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The computer player has nothing to bid with.
        PersonsThrow turn(0, [](Game& game) { game.GetPlayers()[1]->AddCash(-game.GetPlayers()[1]->GetCash()); });
        ASSERT_TRUE(turn.Throw());
        ASSERT_TRUE(turn.Shown("TileDataPopUp/Card body"));
        // Wrapped in a string so that the text is compared; two plain character pointers would be
        // compared by address.
        if (c.presses.front() == std::string("Offer/Buy_M button")) Shoot(*turn.screen, "MatchScreen-PropertyCard");
        for (const char* press : c.presses) {
            engine::Button& winner = *turn.Screen().notificationsPopUp->auctionWinnerAcceptButton;
            const bool notice = press == std::string("AuctionWinner");
            // Press waits for each button, so the list needs no pauses for the dialogs that open
            // between two steps.
            ASSERT_TRUE(notice ? turn.Press(winner) : turn.Press(press)) << press;
            // A second tap acts no more.
            if (notice)
                turn.screen->probe.Click(winner);
            else
                turn.screen->probe.Click(press);
        }
        // Answers also lets the screen settle, so it has to come before the row's check reads the
        // final state.
        EXPECT_EQ(turn.Answers(), kOneHandBack);
        c.check(turn);
    }
}

// A person's auction of the first street against a computer player who has
// `computerCash`, the board open on his turn.
class PersonsAuction : public PersonsThrow {
public:
    // Adds the difference, which leaves the computer player with exactly `computerCash`: with 0 he
    // cannot outbid, with 1000000 he can.
    explicit PersonsAuction(std::int32_t computerCash)
        : PersonsThrow(0, [computerCash](Game& game) {
              Player& computer = *game.GetPlayers()[1];
              computer.AddCash(computerCash - computer.GetCash());
          }) {}

    testing::AssertionResult Open() {
        if (auto thrown = Throw(); !thrown) return thrown;
        if (auto pressed = Press("Offer/Auction_M button"); !pressed) return pressed;
        // The computer player may act before the person, so the wait asks for three things: an
        // auction that exists, the person on turn in it, and a bid button that can be pressed. The
        // pointer is held for the length of each look.
        return Until([this] {
            const std::shared_ptr<Auction> auction = GetGame().GetActualAuction();
            return auction != nullptr && &auction->GetActualPlayer() == &Person() &&
                   screen->probe.IsInteractable("Board/Bid_M button");
        });
    }

    // Types into the bid panel's amount and confirms.
    testing::AssertionResult TypeBid(const std::string& typed) {
        // Has to be called on the person's turn in the auction. It confirms whatever was typed and
        // doesn't judge it, so the test must check whether the bid was taken or refused.
        if (auto opened = Press("Board/Bid_M button"); !opened) return opened;
        if (auto field = Press("BidPanel/Panel/Amount"); !field) return field;
        // Empties the field that was just pressed, since the typed characters would otherwise join
        // the amount already there.
        Screen().auctionPopUp->newOfferAmount->SetText("");
        screen->host.Type(typed);
        // Lets the field take in the typed characters before the bid is confirmed.
        screen->host.RunGameSeconds(0.1);
        return Press("BidPanel/Panel/Bid_M button");
    }

    // Needs a running auction: once it has ended, GetActualAuction can be null.
    std::int32_t PersonsBid() { return GetGame().GetActualAuction()->GetBid(Person()); }
};

TEST(MatchScreenAuction, ATypedBidIsReadWithItsSeparatorsAndEveryBadOneIsRefusedWithTheHint) {
    PersonsAuction auction(0);
    ASSERT_TRUE(auction.Open());
    Shoot(*auction.screen, "MatchScreen-AuctionBoard");
    const std::int32_t cash = auction.Person().GetCash();
    // No number, a negative one, zero, one more than he owns, and one too large for 32 bits, whose
    // signed maximum is 2147483647. The last must be refused and not wrapped round into an amount
    // he could pay.
    for (const std::string& typed :
         {std::string("abc"), std::string("-5"), std::string("0"), std::to_string(cash + 1), std::string("99999999999")}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(auction.TypeBid(typed));
        EXPECT_TRUE(auction.screen->probe.IsShown("BidPanel/Panel/MakeBetterOffer"));
        EXPECT_TRUE(auction.screen->probe.IsShown("BidPanel")) << "the panel stays open";
        EXPECT_EQ(auction.PersonsBid(), 0);
        EXPECT_EQ(auction.Person().GetCash(), cash);
        // A refused bid leaves the panel open. It is cancelled and given time to close, because
        // TypeBid starts by pressing the board's button again.
        ASSERT_TRUE(auction.Press("BidPanel/Panel/Cancel_M button"));
        auction.screen->host.RunGameSeconds(0.5);
    }
    // The point groups thousands, so this is 1500. The exact cash at the end proves it: a bid read
    // as 1 would leave him 1499 richer than expected.
    ASSERT_TRUE(auction.TypeBid("1.500"));
    // The computer player, penniless, withdraws; the person wins at his bid.
    ASSERT_TRUE(auction.Press(*auction.Screen().notificationsPopUp->auctionWinnerAcceptButton));
    EXPECT_EQ(auction.Answers(), kOneHandBack);
    EXPECT_EQ(auction.Street().GetOwner(), &auction.Person());
    EXPECT_EQ(auction.Person().GetCash(), cash - 1500);
}

TEST(MatchScreenAuction, APassBeforeAnyBidIsRefusedAndAPersonWhoWithdrawsLeavesTheStreetToTheComputer) {
    PersonsAuction auction(1000000);
    ASSERT_TRUE(auction.Open());
    // The press itself succeeds; the refusal shows in the person still being on turn.
    ASSERT_TRUE(auction.Press("Board/Pass_M button"));
    EXPECT_EQ(&auction.GetGame().GetActualAuction()->GetActualPlayer(), &auction.Person()) << "no pass before a bid";
    ASSERT_TRUE(auction.TypeBid("1,000"));
    // Ends in one of two ways: the auction is over, or the turn is back with the person and the
    // lowest bid allowed is above his 1000. The assertion after it rules out the first.
    ASSERT_TRUE(auction.Until([&] {
        const std::shared_ptr<Auction> running = auction.GetGame().GetActualAuction();
        return running == nullptr || (&running->GetActualPlayer() == &auction.Person() &&
                                      running->GetMinBid() > 1000);
    }));
    ASSERT_NE(auction.GetGame().GetActualAuction(), nullptr) << "the computer player outbids him";
    ASSERT_TRUE(auction.Press("Board/Withdraw_M button"));
    ASSERT_TRUE(auction.Press(*auction.Screen().notificationsPopUp->auctionWinnerAcceptButton));
    EXPECT_EQ(auction.Answers(), kOneHandBack);
    EXPECT_EQ(auction.Street().GetOwner(), &auction.Computer());
    // His bid of 1000 was never charged: a bidder who withdraws ends with the cash he had before
    // the throw.
    EXPECT_EQ(auction.Person().GetCash(), auction.cashBefore);
}

TEST(MatchScreenAuction, EveryBankAuctionOfAWholeMatchShowsItsBoardAndEnds) {
    nlohmann::ordered_json rules = MatchScreenHost::ShippedRules();
    // Lays the variant's keys over the shipped rules; keys it doesn't name keep their shipped
    // values.
    rules.update(Soak::RuleVariant("AutomaticAuctionEveryLap"));
    MatchScreenHost screen({.seats = {Seat::Computer, Seat::Computer, Seat::Computer}, .seed = 3, .rules = rules});
    EventRecorder auctions;
    auctions.Watch(Game::onAuctionStarted, "started");
    auctions.Watch(Game::onAuctionEnded, "ended");
    screen.Open();
    int boards = 0;
    // Counts openings of the board itself, which can then be set against the engine's own count of
    // auctions.
    screen.Screen().auctionPopUp->OnPopUpOpen.Subscribe(&boards, [&boards] { ++boards; });
    // The bank's notice and the next turn's banner come before each board.
    ASSERT_TRUE(screen.RunUntil([&] { return screen.EndOfMatchShown(); }, 6000));
    // All three counts must agree: an auction without a board, a board opened twice for one
    // auction, or an auction that doesn't end makes them differ.
    EXPECT_EQ(boards, std::count(auctions.names.begin(), auctions.names.end(), "started"));
    EXPECT_EQ(std::count(auctions.names.begin(), auctions.names.end(), "ended"), boards);
}

// The shipped board whose card decks hold their roulette cards alone.
nlohmann::ordered_json RouletteDecksBoard() {
    nlohmann::ordered_json board = app::ShippedDocuments::Default().Load(app::ShippedDocuments::kBoard);
    // Each deck is filtered, so whichever one the tile draws from gives a roulette card. The cards
    // keep their order, and a deck without roulettes becomes empty.
    for (nlohmann::ordered_json& deck : board["cardsNormals"]) {
        nlohmann::ordered_json roulettes = nlohmann::ordered_json::array();
        for (const nlohmann::ordered_json& card : deck)
            if (card["type"] == static_cast<int>(CardType::Roulette)) roulettes.push_back(card);
        deck = std::move(roulettes);
    }
    return board;
}

// The person draws a roulette card.
class PersonsRoulette : public PersonsThrow {
public:
    // Tile 12 plus the fixed 1 and 2 gives 15, the card tile. The empty function means that
    // nothing else is prepared.
    PersonsRoulette() : PersonsThrow(kBeforeCards, {}, RouletteDecksBoard()) {}

    // Raises the stake one step, confirms it and spins.
    testing::AssertionResult Stake() {
        // Ends with the stake confirmed in the offer panel. The spin button is pressed by SpinTo,
        // so a test can read the stake and the cash in between.
        if (auto thrown = Throw(); !thrown) return thrown;
        if (auto card = Press(*Screen().notificationsPopUp->cardAcceptButton); !card) return card;
        if (auto plus = Press("OfferPanel/Panel/Plus_M button"); !plus) return plus;
        return Press("OfferPanel/Panel/Bid_M button");
    }

    // Spins, then stops the wheel at `degrees`.
    testing::AssertionResult SpinTo(float degrees) {
        if (auto spun = Press("Layout/Spin_M button"); !spun) return spun;
        // Lets the press start the spin before the wheel is taken over.
        screen->host.RunGameSeconds(0.05);
        engine::WheelBody& wheel = *Screen().roulettePopUp->rigidBody;
        // With no speed left the wheel rests at the angle set next, and the dialog finds it there
        // as if it had run out. The wait ends when the dialog has left its spinning state.
        wheel.SetAngularVelocity(0);
        wheel.SetRotation(degrees);
        return Until([this] { return Screen().roulettePopUp->GetSpinState() != popups::RoulettePopUp::SpinState::Spinning; });
    }
};

// Sector 2 gives 2.5 times kDegrees. The middle is as far as possible from both borders, so a
// small error in the angle cannot pick a neighbour.
float Middle(int sector) { return RouletteSectors::kDegrees * (static_cast<float>(sector) + 0.5f); }

TEST(MatchScreenRoulette, EverySectorUnderThePointerSettlesTheStakeOnceAndContinueHandsBack) {
    for (int k = 0; k < RouletteSectors::kCount; ++k) {
        const RouletteResult result = RouletteSectors::kSectors[static_cast<std::size_t>(k)].result;
        // This sector settles nothing by itself but asks for another spin, so it has a test of its
        // own below.
        if (result == RouletteResult::DoubleBid) continue;
        SCOPED_TRACE(RouletteSectors::kSectors[static_cast<std::size_t>(k)].label);
        PersonsRoulette turn;
        ASSERT_TRUE(turn.Stake());
        const std::int32_t stake = turn.Screen().roulettePopUp->GetAmountToOffer();
        if (k == 0) Shoot(*turn.screen, "MatchScreen-Roulette");
        // Read after the stake was confirmed, and confirming takes nothing: a lost stake is
        // expected to show as -stake from this amount.
        const std::int32_t before = turn.Person().GetCash();
        ASSERT_TRUE(turn.SpinTo(Middle(k)));
        ASSERT_TRUE(turn.Press("Layout/Continue_M button"));
        turn.screen->probe.Click("Layout/Continue_M button");
        EXPECT_EQ(turn.Answers(), kOneHandBack);
        const std::int32_t fixed = turn.GetGame().GetGameConfig().GetRouletteLoseFixedAmount();
        // Net changes, with the stake counted as the person's own: for a stake of 100 a double
        // adds 100 and a triple 200. The fixed losses don't depend on the stake. A result missing
        // from this map throws at the lookup, so a new kind of sector needs an entry here.
        const std::map<RouletteResult, std::int32_t> change = {
            {RouletteResult::NoWinNoLose, 0},         {RouletteResult::WinDouble, stake},
            {RouletteResult::WinTriple, 2 * stake},   {RouletteResult::LoseAll, -stake},
            {RouletteResult::LoseFixedAmount, -fixed}, {RouletteResult::LoseDoubleFixedAmount, -2 * fixed}};
        EXPECT_EQ(turn.Person().GetCash(), before + change.at(result));
        EXPECT_FALSE(turn.screen->probe.IsShown("RoulettePopUp"));
    }
}

TEST(MatchScreenRoulette, TheDoubleBidSectorOffersASecondSpinAtTwiceTheStake) {
    PersonsRoulette turn;
    ASSERT_TRUE(turn.Stake());
    const std::int32_t stake = turn.Screen().roulettePopUp->GetAmountToOffer();
    const std::int32_t before = turn.Person().GetCash();
    int doubleBid = 0;
    // Looks the sector up by its result, so the test survives a new order of the wheel. If several
    // match, the last is taken, and any of them would do.
    for (int k = 0; k < RouletteSectors::kCount; ++k)
        if (RouletteSectors::kSectors[static_cast<std::size_t>(k)].result == RouletteResult::DoubleBid) doubleBid = k;
    ASSERT_TRUE(turn.SpinTo(Middle(doubleBid)));
    EXPECT_EQ(turn.screen->probe.TextOf("Layout/Stake value"), PersistenceHelper::ToMoneyFormat(2 * stake));
    // The person cannot walk away between the two spins: Continue stays blocked, and his cash is
    // untouched until the second one settles.
    EXPECT_FALSE(turn.screen->probe.IsInteractable("Layout/Continue_M button"));
    EXPECT_EQ(turn.Person().GetCash(), before);
    int winDouble = 0;
    for (int k = 0; k < RouletteSectors::kCount; ++k)
        if (RouletteSectors::kSectors[static_cast<std::size_t>(k)].result == RouletteResult::WinDouble) winDouble = k;
    ASSERT_TRUE(turn.SpinTo(Middle(winDouble)));
    ASSERT_TRUE(turn.Press("Layout/Continue_M button"));
    EXPECT_EQ(turn.Answers(), kOneHandBack);
    // The second spin wins on the doubled stake: 100 becomes 200, and winning double adds 200.
    EXPECT_EQ(turn.Person().GetCash(), before + 2 * stake);
}

TEST(MatchScreenRoulette, LeavingWithoutBettingHandsBackOnce) {
    PersonsRoulette turn;
    ASSERT_TRUE(turn.Throw());
    ASSERT_TRUE(turn.Press(*turn.Screen().notificationsPopUp->cardAcceptButton));
    const std::int32_t before = turn.Person().GetCash();
    // Leaves from the offer panel before any stake is confirmed. The cash must stay the same, and
    // the second tap on the closing panel must not hand back again.
    ASSERT_TRUE(turn.Press("OfferPanel/Panel/Leave_M button"));
    turn.screen->probe.Click("OfferPanel/Panel/Leave_M button");
    EXPECT_EQ(turn.Answers(), kOneHandBack);
    EXPECT_EQ(turn.Person().GetCash(), before);
    EXPECT_FALSE(turn.screen->probe.IsShown("RoulettePopUp"));
}

} // namespace
} // namespace scenes
