/*
 * Checks the roulette dialog on a real match, from the stake stepper to the settled bet. The tests
 * build the dialog with its builder, click its buttons through a probe and move game time on by
 * hand. In the fixture, match events fill `results` and `doubles`, which show how a spin was
 * settled. Some tests stop the wheel themselves to choose when or where it rests; another lets it
 * spin freely and accepts whichever sector comes up.
 */
#include "core/Actions/CardActions/RouletteResultAction.h"
#include "core/PersistenceHelper.h"
#include "core/testing/MatchFixture.h"
#include "popups/RoulettePopUpBuilder.h"
#include "popups/RouletteSectors.h"
#include "popups/testing/DialogTestScene.h"
#include "popups/testing/FakeMatchScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

using popups::RoulettePopUp;
using popups::RouletteSectors;

struct Bounds {
    std::int32_t min, max;
};

// The cash is well above 150000, the highest stake the dialog offers. The lambda copies the bounds
// because it leaves this function inside the returned options.
MatchOptions WithStakes(Bounds rules) {
    MatchOptions options;
    options.cash = 1000000;
    options.editRules = [rules](DocumentReader::Json& json) {
        json["rouletteMinBid"] = rules.min;
        json["rouletteMaxBid"] = rules.max;
        json["rouletteLoseFixedAmount"] = 1000;
    };
    return options;
}

// Settles straight through the bet, as a host without a protocol would.
RoulettePopUp::Settle Settling(std::shared_ptr<RouletteResultAction> bet) {
    // The lambda shares ownership of the bet, so a test can pass a temporary pointer and the
    // action still lives as long as the callback.
    return [bet](RouletteResult sector, std::int32_t stake) { return bet->DoAction(sector, stake); };
}

class ComputerOnTurn : public popups::testing::FakeMatchScreen {
public:
    using FakeMatchScreen::FakeMatchScreen;
    bool ActualPlayerIsIA() const override { return true; }
};

// The roulette dialog on a real match, answered as the match screen does:
// a double bid offers a second spin, a settled bet arms continue.
class RouletteDialog : public testing::Test {
protected:
    explicit RouletteDialog(Bounds rules = {50000, 150000}, bool computer = false)
        : match(WithStakes(rules)),
          screen(computer ? std::unique_ptr<popups::testing::FakeMatchScreen>(new ComputerOnTurn(match.game()))
                          : std::make_unique<popups::testing::FakeMatchScreen>(match.game())) {
        popUp = &popups::RoulettePopUpBuilder::Build(*test.scene.canvas, test.parts, *screen);
        // Replaces the manager's whole list, so this dialog is the one entry in it whatever was
        // there before.
        popups::PopUpManager::instance()->popUps = {popUp};
    }

    void Open() {
        bet = std::make_shared<RouletteResultAction>(match.game(), match.player(0));
        popUp->Open(match.game(), Settling(bet), [this] { ++leaves; });
        test.scene.host.RunGameSeconds(0.5);
    }

    void OfferAndSpin() {
        ASSERT_TRUE(test.probe.Click("OfferPanel/Panel/Bid_M button"));
        test.scene.host.RunGameSeconds(0.1);
        ASSERT_TRUE(test.probe.Click("Layout/Spin_M button"));
    }

    // Runs until the wheel was settled (a result or a double bid), up to `seconds`.
    void RunUntilSettled(float seconds) {
        // Counts both ways a spin can end, so either one stops the loop. Running out of time is
        // not a failure here; the callers check `results` or `doubles` afterwards.
        const std::size_t before = results.size() + doubles;
        for (float t = 0; t < seconds && results.size() + doubles == before; t += 0.1f)
            test.scene.host.RunGameSeconds(0.1);
    }

    // The sector label drawn nearest the pointer.
    int SectorUnderPointer() const {
        // Works from drawn pixel positions and not from IndexAt, so a wheel drawn out of step with
        // the sector table is noticed. Each label is found by index and name, as in "Wheel/Sector
        // 5/RouletteDoubleBid".
        const engine::SceneObject* pointer = test.probe.Find("Layout/Pointer");
        const engine::Vector2 tip = *test.probe.PixelOf(*pointer);
        int nearest = -1;
        float best = std::numeric_limits<float>::max();
        for (int k = 0; k < RouletteSectors::kCount; ++k) {
            const engine::SceneObject* label =
                test.probe.Find("Wheel/Sector " + std::to_string(k) + "/" +
                                std::string(RouletteSectors::kSectors[static_cast<std::size_t>(k)].label));
            const engine::Vector2 at = *test.probe.PixelOf(*label);
            const float distance = std::hypot(at.x - tip.x, at.y - tip.y);
            if (distance < best) best = distance, nearest = k;
        }
        return nearest;
    }

    // The order matters: the screen is made from the match's game and so follows it, and the
    // connections come last so that they are destroyed before the counters and results their
    // handlers write to.
    popups::testing::DialogTestScene test;
    MatchFixture match;
    std::unique_ptr<popups::testing::FakeMatchScreen> screen;
    RoulettePopUp* popUp = nullptr;
    std::shared_ptr<RouletteResultAction> bet;
    int leaves = 0, continued = 0, doubles = 0;
    std::vector<std::pair<RouletteResult, std::int32_t>> results;
    base::Event<Player&, RouletteResult, std::int32_t>::Connection settled =
        Game::onRouletteResult.Connect([this](Player&, RouletteResult result, std::int32_t amount) {
            results.emplace_back(result, amount);
            popUp->OnRouletteResult([this] { ++continued; });
        });
    base::Event<Player&, RouletteResultAction&, std::int32_t, std::int32_t>::Connection doubled =
        Game::onRouletteDoubleBid.Connect(
            [this](Player&, RouletteResultAction&, std::int32_t, std::int32_t times) {
                ++doubles;
                popUp->RouletteForDoubleBid(times);
            });
};

TEST(RouletteSectorIndex, EveryAngleFallsInOneOfTheSevenSectors) {
    struct Case {
        float degrees;
        int sector;
    };
    // The border between sectors 0 and 1 lies at 360/7, about 51.4286, so 51.4 and 51.43 fall on
    // either side. Angles outside one turn wrap: 725 becomes 5 and gives 0, -30 becomes 330 and
    // gives 6. Not-a-number counts as sector 0.
    for (const Case& c : {Case{0, 0}, Case{25, 0}, Case{51.4f, 0}, Case{51.43f, 1}, Case{300, 5}, Case{359.999f, 6},
                          Case{std::nextafter(360.0f, 0.0f), 6}, Case{360, 0}, Case{-0.00001f, 6}, Case{-30, 6},
                          Case{725, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(RouletteSectors::IndexAt(c.degrees), c.sector) << c.degrees;
}

TEST(RouletteStakeBounds, TheStepperStaysWithinTheDialogsAndTheRulesBounds) {
    struct Case {
        Bounds rules;
        std::int32_t lowest, highest;
    };
    // The dialog's own range is 50000 to 150000 and the rules can only narrow it: 10 to 10000000
    // still gives the full range, while 60000 to 120000 replaces both ends.
    for (const Case& c : {Case{{50000, 150000}, 50000, 150000}, Case{{10, 10000000}, 50000, 150000},
                          Case{{60000, 120000}, 60000, 120000}, Case{{55000, 145000}, 55000, 145000},
                          Case{{50000, 50000}, 50000, 50000}}) {
        popups::testing::DialogTestScene test;
        MatchFixture match(WithStakes(c.rules));
        popups::testing::FakeMatchScreen screen(match.game());
        RoulettePopUp& popUp = popups::RoulettePopUpBuilder::Build(*test.scene.canvas, test.parts, screen);
        popups::PopUpManager::instance()->popUps = {&popUp};
        popUp.Open(match.game(), Settling(std::make_shared<RouletteResultAction>(match.game(), match.player(0))), {});
        test.scene.host.RunGameSeconds(0.5);
        const std::string at = std::to_string(c.rules.min) + ".." + std::to_string(c.rules.max);
        EXPECT_EQ(popUp.GetAmountToOffer(), c.lowest) << at;
        EXPECT_FALSE(test.probe.IsInteractable("OfferPanel/Panel/Minus_M button")) << at;
        // Ten steps of 10000 cover the widest range, so twenty presses also try to go past the
        // top. Clicks on the disabled button are expected, hence the ignored result.
        for (int press = 0; press < 20; ++press) (void)test.probe.Click("OfferPanel/Panel/Plus_M button");
        EXPECT_EQ(popUp.GetAmountToOffer(), c.highest) << at;
        EXPECT_EQ(test.probe.TextOf("OfferPanel/Panel/Amount"), PersistenceHelper::ToMoneyFormat(c.highest)) << at;
        EXPECT_FALSE(test.probe.IsInteractable("OfferPanel/Panel/Plus_M button")) << at;
        EXPECT_EQ(test.probe.IsInteractable("OfferPanel/Panel/Minus_M button"), c.highest > c.lowest) << at;
        // With a single allowed stake there is nothing to step down to, so the click may fail in
        // that case.
        ASSERT_TRUE(test.probe.Click("OfferPanel/Panel/Minus_M button") || c.highest == c.lowest);
        EXPECT_EQ(popUp.GetAmountToOffer(), c.highest > c.lowest ? c.highest - 10000 : c.lowest) << at;
    }
}

TEST(RouletteStakeBounds, RulesThatAllowNoStakeOfTheDialogLeaveOnlyTheWayOut) {
    popups::testing::DialogTestScene test;
    // The rules' maximum of 500 lies below the dialog's lowest stake of 50000, so the two ranges
    // do not meet.
    MatchFixture match(WithStakes({10, 500}));
    popups::testing::FakeMatchScreen screen(match.game());
    RoulettePopUp& popUp = popups::RoulettePopUpBuilder::Build(*test.scene.canvas, test.parts, screen);
    popups::PopUpManager::instance()->popUps = {&popUp};
    int leaves = 0;
    popUp.Open(match.game(), Settling(std::make_shared<RouletteResultAction>(match.game(), match.player(0))),
               [&] { ++leaves; });
    test.scene.host.RunGameSeconds(0.5);
    EXPECT_FALSE(test.probe.IsInteractable("OfferPanel/Panel/Bid_M button"));
    EXPECT_FALSE(test.probe.IsInteractable("OfferPanel/Panel/Plus_M button"));
    ASSERT_TRUE(test.probe.Click("OfferPanel/Panel/Leave_M button"));
    EXPECT_EQ(leaves, 1);
}

TEST_F(RouletteDialog, TheSectorUnderThePointerIsTheOutcomeApplied) {
    const float half = RouletteSectors::kDegrees / 2;
    for (int k = 0; k < RouletteSectors::kCount; ++k) {
        // Tries the middle of each sector and one degree before its end, where a small shift
        // between drawing and table would show up. Sector 1, for example, is tried at about 77.1
        // and 101.9 degrees.
        for (float angle : {RouletteSectors::kDegrees * static_cast<float>(k) + half,
                            RouletteSectors::kDegrees * static_cast<float>(k + 1) - 1.0f}) {
            results.clear();
            doubles = 0;
            // Undoes the previous pass's win or loss, so the cash check below can start from
            // 1000000 again.
            match.player(0).AddCash(1000000 - match.player(0).GetCash());
            Open();
            OfferAndSpin();
            test.scene.host.RunGameSeconds(0.05);
            // Stops the running spin and places the wheel by hand, so the dialog settles on the
            // chosen angle.
            popUp->rigidBody->SetAngularVelocity(0);
            popUp->rigidBody->SetRotation(angle);
            RunUntilSettled(3);
            test.scene.host.RunGameSeconds(0.05);
            const RouletteResult shown =
                RouletteSectors::kSectors[static_cast<std::size_t>(SectorUnderPointer())].result;
            EXPECT_EQ(SectorUnderPointer(), k) << angle;
            if (shown == RouletteResult::DoubleBid) {
                EXPECT_EQ(doubles, 1) << angle;
                EXPECT_TRUE(results.empty()) << angle;
                // Open makes a new bet for each pass, so both double-bid angles expect a
                // multiplier of 2, and the lowest stake of 50000 shows as 100000.
                EXPECT_EQ(bet->GetMultiplier(), 2);
                EXPECT_EQ(test.probe.TextOf("Layout/Stake value"), PersistenceHelper::ToMoneyFormat(100000));
                EXPECT_FALSE(test.probe.IsInteractable("Layout/Continue_M button"));
                EXPECT_TRUE(test.probe.IsInteractable("Layout/Spin_M button"));
            } else {
                ASSERT_EQ(results.size(), 1u) << angle;
                EXPECT_EQ(results[0].first, shown) << angle;
                EXPECT_EQ(match.player(0).GetCash(), 1000000 + results[0].second) << angle;
            }
            popUp->Close();
            test.scene.host.RunGameSeconds(0.1);
        }
    }
}

TEST_F(RouletteDialog, ARealSpinComesToRestAndIsSettledOnceForAllTaps) {
    Open();
    test.scene.Shoot("RoulettePopUp-Stake");
    // Three steps of 10000 above the lowest stake of 50000 give the 80000 expected below.
    for (int press = 0; press < 3; ++press) ASSERT_TRUE(test.probe.Click("OfferPanel/Panel/Plus_M button"));
    OfferAndSpin();
    EXPECT_EQ(test.probe.TextOf("Layout/Stake value"), PersistenceHelper::ToMoneyFormat(80000));
    // Taps while the wheel turns start nothing.
    (void)test.probe.Click("Layout/Wheel");
    (void)test.probe.Click("Layout/Spin_M button");
    popUp->SpinRoulette();
    test.scene.host.RunGameSeconds(0.5);
    EXPECT_GT(std::abs(popUp->rigidBody->AngularVelocity()), 100.0f);
    test.scene.Shoot("RoulettePopUp-Spinning");
    RunUntilSettled(40);
    // The free spin may land on the double bid, which settles nothing and asks for another spin.
    // Tapping the wheel starts it, and the cap of ten keeps a run of double bids from looping on.
    while (doubles > 0 && results.empty() && doubles < 10) {
        ASSERT_TRUE(test.probe.Click("Layout/Wheel"));
        RunUntilSettled(40);
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_LT(std::abs(popUp->rigidBody->AngularVelocity()), 0.02f);
    EXPECT_EQ(results[0].first, RouletteSectors::ResultAt(popUp->rigidBody->Rotation()));
    EXPECT_EQ(match.player(0).GetCash(), 1000000 + results[0].second);
    // Tries the direct call as well as the tap, then waits long enough for a wrongly started spin
    // to show as a second result.
    popUp->SpinRoulette();
    (void)test.probe.Click("Layout/Wheel");
    test.scene.host.RunGameSeconds(10);
    EXPECT_EQ(results.size(), 1u) << "a settled bet is not spun again";
    ASSERT_TRUE(test.probe.Click("Layout/Continue_M button"));
    test.scene.host.RunGameSeconds(0.5);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(test.probe.IsShown("RoulettePopUp"));
}

TEST_F(RouletteDialog, AStakeTheRulesRefuseBringsTheStakePanelBack) {
    Open();
    OfferAndSpin();
    // The maximum drops below the 50000 already staked while the wheel turns, so the stake was
    // valid when offered and is refused only when the spin is settled.
    match.rules().SetRuleState("rouletteMaxBid", 1000);
    test.scene.host.RunGameSeconds(0.05);
    popUp->rigidBody->SetAngularVelocity(0);
    RunUntilSettled(3);
    test.scene.host.RunGameSeconds(0.1);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(test.probe.IsShown("OfferPanel"));
    EXPECT_FALSE(test.probe.IsShown("Layout"));
    EXPECT_FALSE(test.probe.IsInteractable("Layout/Continue_M button"));
    ASSERT_TRUE(test.probe.Click("OfferPanel/Panel/Leave_M button"));
    EXPECT_EQ(leaves, 1);
}

TEST_F(RouletteDialog, LeavingFromTheStakePanelRunsTheCloseActionAndNothingElse) {
    Open();
    ASSERT_TRUE(test.probe.Click("OfferPanel/Panel/Leave_M button"));
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(match.player(0).GetCash(), 1000000);
}

// TEST_F builds its fixture without arguments, so the computer's screen needs a fixture class of
// its own.
class ComputerRouletteDialog : public RouletteDialog {
protected:
    ComputerRouletteDialog() : RouletteDialog({50000, 150000}, true) {}
};

TEST_F(ComputerRouletteDialog, AComputerPlayerLeavesWithoutBettingOnItsOwn) {
    Open();
    // Open has run 0.5 seconds by now. The single leave must come within the next second, and
    // three more seconds must not add another.
    EXPECT_EQ(leaves, 0) << "the dialog shows first";
    test.scene.host.RunGameSeconds(1);
    EXPECT_EQ(leaves, 1);
    test.scene.host.RunGameSeconds(3);
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(results.empty());
}

} // namespace
