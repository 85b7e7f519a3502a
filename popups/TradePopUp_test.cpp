// The trade dialog against a small match: the partner list, composing an
// offer on the mini-board and with typed cash, and the addressee's answers,
// pressed through the real buttons.
#include "core/Game.h"
#include "core/Offer.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Trade.h"
#include "core/testing/MatchFixture.h"
#include "popups/TradePopUpBuilder.h"
#include "popups/testing/DialogTestScene.h"
#include "popups/testing/FakeMatchScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using popups::TradePopUp;

// Each test starts from this fixture: a three-seat match, the dialog built on a test scene, and a
// list of the trades announced through onPlayerMakesOffer. Members are initialised in declaration
// order, so match must precede the tile references and the screen, and dialogs must precede probe.
// The connection is declared last and is therefore destroyed before the offers vector its handler
// writes to.
class TradeDialog : public testing::Test {
protected:
    // Gives p0 one street, p1 a street and a company, and p2 nothing. The ownership checks in the
    // tests count on this start, so a test that changes it inside a loop has to put it back.
    TradeDialog() {
        popUp = &popups::TradePopUpBuilder::Build(*dialogs.scene.canvas, dialogs.parts, screen);
        dialogs.manager().popUps = {popUp};
        match.Own(match.player(0), streetA1);
        match.Own(match.player(1), streetB1);
        match.Own(match.player(1), company);
        made = Game::onPlayerMakesOffer.Connect([this](const std::shared_ptr<Trade>& trade) { offers.push_back(trade); });
    }

    // Time moves only when a test asks for it, so whatever the dialog does over time is reached by
    // running enough game seconds.
    void Run(double seconds) { dialogs.scene.host.RunGameSeconds(seconds); }
    // The click's result is taken before 0.05 seconds run, so the caller learns whether the press
    // landed while its effects have had a moment to show. Tests that need two presses with no time
    // between them call probe.Click directly.
    testing::AssertionResult Press(const std::string& path) {
        testing::AssertionResult pressed = dialogs.probe.Click(path);
        Run(0.05);
        return pressed;
    }
    // Squares of the mini-board are named by board index, so a tile at index 7 has its token at
    // "Square 7/Token".
    static std::string Token(const Tile& tile) { return "Square " + std::to_string(tile.GetBoardIndex()) + "/Token"; }

    // The player on turn opens the dialog and picks the seat's player.
    void ComposeWith(int seat) {
        // Init opens the dialog on the partner list; the 0.3 seconds before and after the pick let
        // each step settle before the next press.
        popUp->Init();
        Run(0.3);
        // Seats count from 0 but the list entries from 1, so seat 1 is pressed as "Partner 2". A
        // failed ASSERT in a helper like this leaves only the helper, and the calling test runs
        // on.
        ASSERT_TRUE(Press("Partner " + std::to_string(seat + 1)));
        Run(0.3);
    }
    // Types into the cash panel of a side ("From" or "To") and confirms.
    void OfferCash(const std::string& side, const std::string& typed) {
        ASSERT_TRUE(Press(side + " data/AddCash_M button"));
        // Sets the field's text directly instead of sending keys; the amount is checked when the
        // panel's Accept button is pressed.
        popUp->newOfferAmount->SetText(typed);
        ASSERT_TRUE(Press("CashPanel/Panel/Accept_M button"));
        Run(0.3);
    }
    // p0 gives streetA1 and 100, p1 gives streetB1; submitted, handed over.
    void SubmitUsualOffer() {
        ComposeWith(1);
        ASSERT_TRUE(Press(Token(streetA1)));
        ASSERT_TRUE(Press(Token(streetB1)));
        OfferCash("From", "100");
        ASSERT_TRUE(Press("TradePopUp/Card/Offer button"));
        // After the press the dialog is handed to the addressee, and the Offer button stays
        // disabled for a while. By 0.6 seconds it can be pressed again, now as the addressee's
        // Accept.
        Run(0.6);
    }
    bool Shown() const { return popUp->GetObject().IsActiveSelf(); }

    MatchFixture match{MatchOptions{.seats = {{"p0"}, {"p1"}, {"p2", true}}}};
    BuildingTile& streetA1 = match.tile<BuildingTile>("streetA1");
    BuildingTile& streetB1 = match.tile<BuildingTile>("streetB1");
    ObtainableTile& company = match.tile<ObtainableTile>("companyDice");
    popups::testing::FakeMatchScreen screen{match.game()};
    popups::testing::DialogTestScene dialogs;
    engine::InterfaceProbe& probe = dialogs.probe;
    TradePopUp* popUp = nullptr;
    std::vector<std::shared_ptr<Trade>> offers;
    base::Event<const std::shared_ptr<Trade>&>::Connection made;
};

TEST_F(TradeDialog, ThePartnerListShowsTheOtherPlayersStillInTheMatchAtTheirSeats) {
    // The loss is set before Init, so the partner list is opened on a match in which p2 is already
    // out.
    match.player(2).SetLost(true);
    popUp->Init();
    Run(0.3);
    EXPECT_FALSE(probe.IsShown("Partner 1")) << "the player on turn";
    ASSERT_TRUE(probe.IsShown("Partner 2"));
    EXPECT_EQ(probe.TextOf("Partner 2/Name"), "p1");
    EXPECT_EQ(probe.TextOf("Partner 2/Cash"), "$ 1,000");
    EXPECT_FALSE(probe.IsShown("Partner 3")) << "a player who lost";
    // Offer is disabled twice for different reasons: here no partner is chosen, and at the end of
    // the test a partner is chosen but neither side holds anything.
    EXPECT_FALSE(probe.IsInteractable("TradePopUp/Card/Offer button"));
    ASSERT_TRUE(Press("Partner 2"));
    Run(0.3);
    EXPECT_FALSE(probe.IsShown("Partners"));
    EXPECT_EQ(probe.TextOf("To data/Name"), "p1");
    EXPECT_TRUE(probe.IsShown(Token(streetB1))) << "the partner's properties on the mini-board";
    EXPECT_TRUE(probe.IsShown(Token(streetA1)));
    EXPECT_FALSE(probe.IsInteractable("TradePopUp/Card/Offer button")) << "nothing in the offer yet";
}

TEST_F(TradeDialog, EachAnswerOfTheAddresseeActsOnceAndClosesTheDialog) {
    struct Case {
        const char* name;
        std::vector<std::string> presses;
        bool accepted;
        bool refused;
    };
    // Accept and cross are pressed twice to prove that a second press on a closing dialog does
    // nothing more. Refusing takes two different presses, because Cancel first asks whether to
    // make a counter-offer.
    for (const Case& c : {Case{"accept", {"TradePopUp/Card/Offer button", "TradePopUp/Card/Offer button"}, true, false},
                          Case{"refuse, no counter-offer",
                               {"TradePopUp/Card/Cancel_M button", "CounterOffer/Panel/No_M button"},
                               false,
                               true},
                          Case{"cross", {"TradePopUp/Card/Cross", "TradePopUp/Card/Cross"}, false, true}}) {
        SCOPED_TRACE(c.name);
        // The counters and their connections live for one pass of the loop, so an answer is
        // counted only for its own case.
        int accepted = 0, refused = 0;
        auto onAccept = Game::onPlayerAcceptsOffer.Connect([&](const std::shared_ptr<Trade>&) { ++accepted; });
        auto onRefuse = Game::onPlayerRefusesOffer.Connect([&](const std::shared_ptr<Trade>&) { ++refused; });
        // Emptied for each case, since the check below expects exactly one new offer.
        offers.clear();
        SubmitUsualOffer();
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(&offers[0]->GetFromPlayerOffer().GetPlayer(), &match.player(0));
        EXPECT_EQ(probe.TextOf("Message/Panel/From"), "p0");
        EXPECT_EQ(probe.TextOf("Message/Panel/To"), "p1");
        // Clicks follow each other with no game time between, the tightest double tap possible.
        // Their results are ignored because the second may find the button already gone; the
        // counters decide the outcome.
        for (const std::string& press : c.presses) dialogs.probe.Click(press);
        Run(0.1);
        EXPECT_EQ(accepted, c.accepted ? 1 : 0);
        EXPECT_EQ(refused, c.refused ? 1 : 0);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(streetA1.GetOwner(), c.accepted ? &match.player(1) : &match.player(0));
        EXPECT_EQ(streetB1.GetOwner(), c.accepted ? &match.player(0) : &match.player(1));
        // p0 paid 100 of its 1000 and holds 900. Only the accepted case changes the match, so only
        // here does a reverse trade return both streets and the 100; without it the next case
        // would start with the streets swapped.
        if (c.accepted) {
            EXPECT_EQ(match.player(0).GetCash(), 900);
            // Back for the next case.
            std::make_shared<Trade>(match.game(), Offer(match.player(0), {&streetB1}, {}, 0),
                                    Offer(match.player(1), {&streetA1}, {}, 100))
                ->AcceptOffer();
        }
    }
}

// Offer and Accept are the same button, so a quick second tap by the proposer could otherwise land
// as the addressee's consent. streetA1 is offered for nothing in return, which is enough to
// submit.
TEST_F(TradeDialog, ASecondTapOnOfferNeverAnswersForTheAddressee) {
    ComposeWith(1);
    ASSERT_TRUE(Press(Token(streetA1)));
    ASSERT_TRUE(Press("TradePopUp/Card/Offer button"));
    // Press has run only 0.05 seconds, so this looks inside the handover, and the direct click
    // after it must fail as well. Once 0.6 seconds have run the same path reads "Accept" and the
    // street has still not moved.
    EXPECT_FALSE(probe.IsInteractable("TradePopUp/Card/Offer button")) << "handed over to the addressee first";
    EXPECT_FALSE(probe.Click("TradePopUp/Card/Offer button"));
    Run(0.6);
    EXPECT_EQ(streetA1.GetOwner(), &match.player(0));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(probe.TextOf("TradePopUp/Card/Offer button"), "Accept");
}

TEST_F(TradeDialog, ACounterOfferRunsFromThePartnerAndTheNextOneFromThePlayerOnTurnAgain) {
    SubmitUsualOffer();
    // The addressee's Cancel does not close the dialog; it opens the counter-offer question, and
    // Yes turns the sides round with the terms kept.
    ASSERT_TRUE(Press("TradePopUp/Card/Cancel_M button"));
    dialogs.scene.Shoot("TradeCounterQuestion");
    ASSERT_TRUE(Press("CounterOffer/Panel/Yes_M button"));
    EXPECT_EQ(probe.TextOf("TradePopUp/Card/Offer button"), "Offer");
    EXPECT_TRUE(probe.IsInteractable("TradePopUp/Card/Offer button")) << "the answered offer is the starting point";
    // p1 is now the From side and adds the company to the terms carried over. The tile lists are
    // compared in order, so the carried streetB1 must come before the newly tapped company.
    ASSERT_TRUE(Press(Token(company)));
    ASSERT_TRUE(Press("TradePopUp/Card/Offer button"));
    Run(0.6);
    ASSERT_EQ(offers.size(), 2u);
    const Offer& from = offers[1]->GetFromPlayerOffer();
    EXPECT_EQ(&from.GetPlayer(), &match.player(1));
    EXPECT_EQ(from.GetTiles(), (Offer::Tiles{&streetB1, &company}));
    EXPECT_EQ(offers[1]->GetToPlayerOffer().GetTiles(), Offer::Tiles{&streetA1});
    EXPECT_EQ(offers[1]->GetToPlayerOffer().GetCash(), 100);
    // The second counter-offer is submitted with its terms untouched and turns the sides once
    // more, so the third trade again comes from p0.
    ASSERT_TRUE(Press("TradePopUp/Card/Cancel_M button"));
    ASSERT_TRUE(Press("CounterOffer/Panel/Yes_M button"));
    ASSERT_TRUE(Press("TradePopUp/Card/Offer button"));
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(&offers[2]->GetFromPlayerOffer().GetPlayer(), &match.player(0));
}

TEST_F(TradeDialog, ATappedTileGoesInAndATappedTileInTheOfferComesOut) {
    ComposeWith(1);
    ASSERT_TRUE(Press(Token(streetB1)));
    EXPECT_TRUE(probe.IsShown("To offer/OfferElement"));
    EXPECT_EQ(probe.TextOf("To offer/OfferElement/Name"), "streetB1");
    EXPECT_TRUE(probe.IsShown("Centre")) << "the tapped tile's card in the centre";
    EXPECT_TRUE(probe.IsInteractable("TradePopUp/Card/Offer button"));
    // The check box on the square takes the tile out again, undoing what the token's tap put in.
    // With nothing left on either side, Offer goes back to disabled.
    ASSERT_TRUE(Press("Square " + std::to_string(streetB1.GetBoardIndex()) + "/Check box"));
    Run(0.1);
    EXPECT_FALSE(probe.IsShown("To offer/OfferElement"));
    EXPECT_FALSE(probe.IsInteractable("TradePopUp/Card/Offer button")) << "off again with the offer empty";
    ASSERT_TRUE(Press(Token(streetB1)));
    // The second way out is the chip's own Close, which must clear the mark on the square too, or
    // the board would show a tile that is no longer offered.
    ASSERT_TRUE(Press("To offer/OfferElement/Close"));
    Run(0.1);
    EXPECT_FALSE(probe.IsShown("To offer/OfferElement"));
    EXPECT_FALSE(probe.IsShown("Square " + std::to_string(streetB1.GetBoardIndex()) + "/Check box/Check"));
}

TEST_F(TradeDialog, TypedCashIsOfferedAsTypedAndABadAmountIsRefusedWithItsReason) {
    struct Case {
        std::int32_t cash;
        const char* typed;
        const char* chip; // nullptr: refused
        const char* reason;
    };
    // A comma or a point may group thousands, so "1,000" and "1.000" both give 1000. Empty text,
    // letters, a negative, zero and a number too large for 32 bits share one reason. 1001 against
    // 1000 in cash gets the other, as does 10 from a side that is 50 in debt.
    for (const Case& c : {Case{1000, "250", "$ 250", ""}, Case{1000, "1,000", "$ 1,000", ""},
                          Case{1000, "1.000", "$ 1,000", ""}, Case{1000, "", nullptr, "Type a whole amount above 0."},
                          Case{1000, "abc", nullptr, "Type a whole amount above 0."},
                          Case{1000, "-5", nullptr, "Type a whole amount above 0."},
                          Case{1000, "0", nullptr, "Type a whole amount above 0."},
                          Case{1000, "99999999999", nullptr, "Type a whole amount above 0."},
                          Case{1000, "1001", nullptr, "That is more than this side's cash."},
                          Case{-50, "10", nullptr, "That is more than this side's cash."}}) {
        SCOPED_TRACE(c.typed);
        // Cash is set by adding the difference to the target: for the last case, -50 minus 1000
        // adds -1050. This also makes each case independent of the one before.
        match.player(1).AddCash(c.cash - match.player(1).GetCash());
        ComposeWith(1);
        OfferCash("To", c.typed);
        // One side is made a std::string so that the characters are compared and not two pointers.
        if (c.typed == std::string("1001")) dialogs.scene.Shoot("TradeCashRefused");
        if (c.chip != nullptr) {
            EXPECT_FALSE(probe.IsShown("CashPanel"));
            EXPECT_EQ(probe.TextOf("To offer/OfferElement/Name"), c.chip);
            EXPECT_TRUE(probe.IsInteractable("TradePopUp/Card/Offer button"));
        } else {
            EXPECT_TRUE(probe.IsShown("CashPanel")) << "the panel stays for a correction";
            EXPECT_EQ(probe.TextOf("CashPanel/Panel/Refused"), c.reason);
            EXPECT_FALSE(probe.IsShown("To offer/OfferElement"));
            EXPECT_FALSE(probe.IsInteractable("TradePopUp/Card/Offer button"));
        }
        // Closing drops what was composed, and the cash panel left open by a refused amount, so
        // the next case begins at the partner list.
        popUp->Close();
        Run(0.1);
    }
}

TEST_F(TradeDialog, ASecondCashAmountReplacesTheFirstAndClosingItTakesTheCashOut) {
    ComposeWith(1);
    // 300 followed by 200 must be offered as 200, not 500: a side has one cash amount, and a new
    // one replaces it.
    OfferCash("From", "300");
    OfferCash("From", "200");
    ASSERT_TRUE(Press(Token(streetB1)));
    ASSERT_TRUE(Press("TradePopUp/Card/Offer button"));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->GetFromPlayerOffer().GetCash(), 200);
    popUp->Close();
    Run(0.1);
    ComposeWith(1);
    // The cash is the only thing in this offer, so closing its chip empties the offer and disables
    // the button.
    OfferCash("From", "300");
    ASSERT_TRUE(Press("From offer/OfferElement/Close"));
    EXPECT_FALSE(probe.IsInteractable("TradePopUp/Card/Offer button"));
}

TEST_F(TradeDialog, AnOfferThatNoLongerHoldsIsNotAcceptedAndCanStillBeRefused) {
    // The trade made below goes straight through the core and not through the dialog, so the
    // waiting offer still lists streetA1 under p0 although p2 now owns it.
    SubmitUsualOffer();
    // streetA1 changes hands while the offer waits.
    std::make_shared<Trade>(match.game(), Offer(match.player(0), {&streetA1}, {}, 0),
                            Offer(match.player(2), {}, {}, 0))
        ->AcceptOffer();
    // Accepting checks the offer again at that moment. It fails as a whole: the dialog stays with
    // a message, Accept is disabled, and streetB1 does not move even though p1 still owns it.
    ASSERT_TRUE(Press("TradePopUp/Card/Offer button"));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(probe.IsShown("Message/Panel/OfferNoLongerValid"));
    EXPECT_FALSE(probe.IsInteractable("TradePopUp/Card/Offer button"));
    EXPECT_EQ(streetB1.GetOwner(), &match.player(1));
    int refused = 0;
    auto onRefuse = Game::onPlayerRefusesOffer.Connect([&](const std::shared_ptr<Trade>&) { ++refused; });
    // The cross remains as the way out and counts as exactly one refusal.
    ASSERT_TRUE(Press("TradePopUp/Card/Cross"));
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(TradeDialog, AComputersOfferOpensLockedOnItsTermsForThePersonItAddresses) {
    match.Own(match.player(2), match.tile<ObtainableTile>("companyCount"));
    ObtainableTile& offered = match.tile<ObtainableTile>("companyCount");
    // p2 gives companyCount and 50 for streetA1. The two loop cases answer fresh trades built from
    // these terms, which keeps this one unanswered for the acceptance at the end.
    const auto received = std::make_shared<Trade>(match.game(), Offer(match.player(2), {&offered}, {}, 50),
                                                  Offer(match.player(0), {&streetA1}, {}, 0));
    struct Case {
        const char* name;
        std::vector<std::string> presses;
        Player* ownerOfA1;
        std::size_t offersMade;
    };
    for (const Case& c : {Case{"refuse", {"TradePopUp/Card/Cancel_M button", "CounterOffer/Panel/No_M button"},
                               &match.player(0), 0},
                          Case{"counter-offer",
                               {"TradePopUp/Card/Cancel_M button", "CounterOffer/Panel/Yes_M button",
                                "TradePopUp/Card/Offer button"},
                               &match.player(0), 1}}) {
        SCOPED_TRACE(c.name);
        offers.clear();
        const auto trade = std::make_shared<Trade>(match.game(), received->GetFromPlayerOffer(),
                                                   received->GetToPlayerOffer());
        popUp->OpenOfferFromIA(trade);
        Run(0.6);
        EXPECT_EQ(probe.TextOf("From data/Name"), "p2");
        EXPECT_TRUE(probe.IsShown("Message"));
        EXPECT_TRUE(probe.IsShown("Square " + std::to_string(offered.GetBoardIndex()) + "/Check box/Check"));
        // The chips are shown but cannot be closed, so the person can only answer the terms as
        // they stand until a counter-offer is chosen.
        EXPECT_FALSE(probe.IsInteractable("From offer/OfferElement/Close")) << "the computer's terms are locked";
        EXPECT_EQ(probe.TextOf("TradePopUp/Card/Offer button"), "Accept");
        for (const std::string& press : c.presses) ASSERT_TRUE(Press(press)) << press;
        // Neither case accepts, so streetA1 stays with p0 in both; only the counter-offer
        // announces a new trade, now from p0 to p2.
        EXPECT_EQ(streetA1.GetOwner(), c.ownerOfA1);
        ASSERT_EQ(offers.size(), c.offersMade);
        if (c.offersMade == 1) {
            EXPECT_EQ(&offers[0]->GetFromPlayerOffer().GetPlayer(), &match.player(0)) << "from the person";
            EXPECT_EQ(&offers[0]->GetToPlayerOffer().GetPlayer(), &match.player(2));
        }
        popUp->Close();
        Run(0.1);
    }
    // Acceptance comes last because it changes the owners for good. p0 gains companyCount and 50,
    // going from 1000 to 1050, and gives up streetA1.
    popUp->OpenOfferFromIA(received);
    Run(0.6);
    ASSERT_TRUE(Press("TradePopUp/Card/Offer button"));
    EXPECT_EQ(offered.GetOwner(), &match.player(0));
    EXPECT_EQ(streetA1.GetOwner(), &match.player(2));
    EXPECT_EQ(match.player(0).GetCash(), 1050);
}

TEST_F(TradeDialog, TheTileCardShowsAStreetsRentsAndACompanysFeeByTheNumberHeld) {
    // Mortgaged before the loop, so one case shows the mark and the other proves that it is
    // absent.
    company.SetMortgaged();
    struct Case {
        ObtainableTile* tile;
        const char* layout;
        std::vector<std::pair<std::string, std::string>> texts;
        bool mortgaged;
    };
    // Company rows count from 0 while the number held counts from 1: with a fee of 4, row 0 shows
    // 4, row 1 shows 8 and row 3, four companies, shows 16. Street row 5 is the hotel's rent.
    for (const Case& c : {Case{&streetB1,
                               "Street",
                               {{"Street/Rent value", "$ 16"},
                                {"Street/Row 1 value", "$ 80"},
                                {"Street/Row 5 value", "$ 1,000"},
                                {"Street/HousePrice value", "$ 100"},
                                {"Street/HotelPrice value", "$ 100"},
                                {"Street/MortgageValue value", "$ 100"}},
                               false},
                          Case{&company,
                               "Company",
                               {{"Company/Row 0 value", "$ 4"},
                                {"Company/Row 1 value", "$ 8"},
                                {"Company/Row 3 value", "$ 16"},
                                {"Company/MortgageValue value", "$ 75"}},
                               true}}) {
        SCOPED_TRACE(c.layout);
        ComposeWith(1);
        ASSERT_TRUE(Press(Token(*c.tile)));
        ASSERT_TRUE(Press("Centre/Panel/Details_M button"));
        ASSERT_TRUE(probe.IsShown("TradeTileData"));
        EXPECT_EQ(probe.TextOf("TradeTileData/Card/Name"), c.tile->GetId());
        EXPECT_EQ(probe.TextOf("Simple/Price value"), c.tile == &company ? "$ 150" : "$ 200");
        EXPECT_EQ(probe.IsShown("TradeTileData/Card/Mortgaged"), c.mortgaged);
        ASSERT_TRUE(Press("TradeTileData/Card/Details_M button"));
        EXPECT_TRUE(probe.IsShown(std::string("TradeTileData/Card/") + c.layout));
        EXPECT_FALSE(probe.IsShown("TradeTileData/Card/Simple"));
        for (const auto& [path, text] : c.texts) EXPECT_EQ(probe.TextOf(path), text) << path;
        // Gives the card time to settle before the picture is taken.
        Run(0.4);
        dialogs.scene.Shoot(std::string("TradeTileData-") + c.layout);
        // The card is a dialog within the trade dialog, so its Close must leave the offer being
        // composed open underneath.
        ASSERT_TRUE(Press("TradeTileData/Card/Close_M button"));
        EXPECT_FALSE(probe.IsShown("TradeTileData"));
        EXPECT_TRUE(Shown()) << "the card closes alone";
        popUp->Close();
        Run(0.1);
    }
}

} // namespace
