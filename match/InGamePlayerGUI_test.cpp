/*
 * Checks the player panel against a real match: the fixture builds seats and board in GameManager,
 * then a test scene with the panel and a recording match screen. A test changes the game or the
 * screen's flag, refreshes the panel with Show, lets frames or game seconds pass, and reads
 * labels, button states, recorded calls or coin positions. Seats are numbered from 0 in turn
 * order, slots from 0 with the player on turn first, and the probe's names from 1 by slot, so
 * "seat 2 banner" is slot 1. The number animator and the coins are reached through their static
 * instances.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/ShippedDocuments.h"
#include "core/GameConfig.h"
#include "core/IAPlayer.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "engine/testhost/InterfaceProbe.h"
#include "engine/testhost/TestHost.h"
#include "engine/ui/UiSystem.h"
#include "match/CoinsAnimation.h"
#include "match/NumberAnimator.h"
#include "match/testing/PlayerPanelTestScene.h"

namespace match {
namespace {

using engine::Vector2;

// A match of the shipped board with four seats (the third a computer
// player), held by GameManager, and the player panel showing it.
class PlayerPanelTest : public testing::Test {
protected:
    // The order matters: the scene holding GameManager is registered before the host starts,
    // because its instance is dereferenced right after, and the game is set before the panel's
    // scene is made. At most four seats fit, the length of the names array.
    explicit PlayerPanelTest(int seatCount = 4) {
        host.GetRuntime().AddScene(
            "InGame", [](engine::Scene& scene) { scene.CreateObject("GameManager").AddComponent<GameManager>(); });
        host.Start();
        const app::ShippedDocuments documents = app::ShippedDocuments::Default();
        GameConfig rules(documents.Load(app::ShippedDocuments::kRules));
        Game::Players seats;
        const char* names[] = {"Rojo", "Amarillo", "Verde", "Gris"};
        for (int seat = 0; seat < seatCount; ++seat) {
            if (seat == 2)
                seats.push_back(std::make_unique<IAPlayer>(names[seat], rules.GetInitialAmountOfCash(), seat));
            else
                seats.push_back(std::make_unique<Player>(names[seat], rules.GetInitialAmountOfCash(), seat));
        }
        GameManager::instance()->SetGame(std::move(seats), documents.Load(app::ShippedDocuments::kBoard), rules);
        scene = std::make_unique<PlayerPanelTestScene>(host.GetRuntime());
        panel = scene->panel;
        host.RunFrame(); // first frames: labels, the coins' layer
    }
    // The unsubscription is static, not bound to this fixture's game, so it is done here for each
    // test rather than left to the members' destruction.
    ~PlayerPanelTest() override { Game::UnSuscribeEventFromGame(); }

    Game& GetGame() { return *GameManager::instance()->game; }
    // Takes a seat number, which equals the slot number only while seat 0 is on turn; Cash below
    // takes a slot.
    Player& Seat(int index) { return *GetGame().GetPlayers()[static_cast<std::size_t>(index)]; }
    std::string Cash(int slot) { return panel->playersCash[static_cast<std::size_t>(slot)]->GetText(); }
    void Show() {
        panel->UpdateData(GetGame().GetPlayers());
        host.RunFrames(2);
    }

    // Members are destroyed in reverse order: the panel's scene goes first, then the probe and the
    // interface system, and last the host they were built on. The panel pointer doesn't own; it is
    // valid only as long as the scene.
    engine::TestHost host;
    engine::UiSystem ui{host.GetRuntime()};
    engine::InterfaceProbe probe{host, ui};
    std::unique_ptr<PlayerPanelTestScene> scene;
    InGamePlayerGUI* panel = nullptr;
};

// With seat 2 on turn, a seat's slot is (seat - 2 + 4) % 4: seat 3 gets (3 - 2 + 4) % 4 = 1 and
// seat 0 gets 2. The broke seat and the jailed one are therefore looked for in slots 1 and 2.
TEST_F(PlayerPanelTest, ThePlayerOnTurnTakesTheFirstSlotAndTheOthersFollowInTurnOrder) {
    GetGame().NextPlayer();
    GetGame().NextPlayer(); // the computer player "Verde" is on turn
    Seat(3).AddCash(-Seat(3).GetCash());
    Seat(0).SetJailed(2);
    Show();

    EXPECT_EQ(panel->indexDictionary, (std::map<int, int>{{2, 0}, {3, 1}, {0, 2}, {1, 3}}));
    EXPECT_EQ(panel->playerName->GetText(), "Verde");
    // The dictionary above turned round: which seat each slot shows.
    const int seatOfSlot[] = {2, 3, 0, 1};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const Player& player = Seat(seatOfSlot[slot]);
        EXPECT_EQ(Cash(slot), PersistenceHelper::ToMoneyFormat(player.GetCash()));
        RgbaColor seat = player.GetPlayerColor();
        EXPECT_EQ(panel->playerBanners[static_cast<std::size_t>(slot)]->color,
                  (engine::Color{seat.r, seat.g, seat.b, seat.a}));
        EXPECT_EQ(panel->playersJailIcon[static_cast<std::size_t>(slot)]->GetObject().IsActiveSelf(),
                  player.IsJailed());
    }
    // A literal text, because the loop builds its expected value with the same formatter and would
    // not notice a changed format.
    EXPECT_EQ(Cash(1), "$ 0");
    EXPECT_TRUE(probe.IsShown("seat 1 banner"));
}

// Seat 0 is on turn, so the lost seat 1 sits in slot 1, which the probe calls "seat 2". Only the
// banner goes; the cash text stays.
TEST_F(PlayerPanelTest, ALostPlayerKeepsHisSlotWithoutItsBanner) {
    Seat(1).SetLost(true);
    Show();
    EXPECT_FALSE(probe.IsShown("seat 2 banner"));
    EXPECT_TRUE(probe.IsShown("seat 2 cash"));
}

class TwoSeatPanelTest : public PlayerPanelTest {
protected:
    TwoSeatPanelTest() : PlayerPanelTest(2) {}
};

// Two players fill slots 0 and 1. The refresh must leave the other two slots as the scene made
// them and add no dictionary entries for them.
TEST_F(TwoSeatPanelTest, SlotsWithoutAPlayerKeepTheirHiddenSceneState) {
    Show();
    EXPECT_TRUE(probe.IsShown("seat 2 cash"));
    EXPECT_TRUE(probe.IsShown("seat 2 banner"));
    EXPECT_FALSE(probe.IsShown("seat 3 cash"));
    EXPECT_FALSE(probe.IsShown("seat 4 banner"));
    EXPECT_EQ(panel->indexDictionary.size(), 2u);
}

// Runs the four turn states first for a human, then for a computer. The state decides which of the
// pass, roll and bail buttons are shown; the screen's flag decides only whether they can be
// pressed.
TEST_F(PlayerPanelTest, EachTurnStateShowsItsButtonsAndAComputerOnTurnLocksThemAll) {
    struct State {
        const char* name;
        void (*apply)(InGamePlayerGUI&);
        bool passShown, rollShown, jailShown;
    };
    const State states[] = {
        {"before the roll", [](InGamePlayerGUI& p) { p.OnStartTurnBeforeMove(); }, false, true, false},
        {"after the move", [](InGamePlayerGUI& p) { p.OnStartTurnAfterMove(); }, true, false, false},
        {"jailed", [](InGamePlayerGUI& p) { p.AbleButtonsAndJail(); }, false, true, true},
        {"jailed, must pay", [](InGamePlayerGUI& p) { p.AbleButtonsAndJailWithoutDices(); }, false, false, true},
    };
    Show();
    for (bool computer : {false, true}) {
        scene->screen.computerOnTurn = computer;
        for (const State& state : states) {
            SCOPED_TRACE(std::string(state.name) + (computer ? ", computer" : ", human"));
            state.apply(*panel);
            host.RunFrame();
            EXPECT_EQ(probe.IsShown("EndTurn_M button"), state.passShown);
            EXPECT_EQ(probe.IsShown("ThrowDice_M button"), state.rollShown);
            EXPECT_EQ(probe.IsShown("PayBail_M button"), state.jailShown);
            for (const char* button : {"EndTurn_M button", "ThrowDice_M button", "PayBail_M button"}) {
                // Whether a hidden button could be pressed is not part of the state, so only shown
                // ones are checked.
                if (!probe.IsShown(button)) continue;
                EXPECT_EQ(probe.IsInteractable(button), !computer) << button;
            }
            for (const char* button : {"Trade_M button", "Build_M button", "seat 2 button"})
                EXPECT_EQ(probe.IsInteractable(button), !computer) << button;
            EXPECT_TRUE(probe.IsInteractable("options button")) << "the options stay open to everyone";
        }
    }
    // The flag still says a computer is on turn after the loop, so this call enables the buttons
    // regardless of it.
    panel->AbleAllButtons();
    EXPECT_TRUE(probe.IsInteractable("Trade_M button"));
}

// The roll, bail and pass buttons are not shown together, so the panel is put in three states in
// turn, each given a frame before the click. The recorded calls follow the order of the clicks.
TEST_F(PlayerPanelTest, TheTurnButtonsCallTheMatchScreen) {
    Show();
    panel->OnStartTurnBeforeMove();
    host.RunFrame();
    for (const char* button : {"ThrowDice_M button", "Trade_M button", "Build_M button", "options button"})
        EXPECT_TRUE(probe.Click(button)) << button;
    panel->AbleButtonsAndJail();
    host.RunFrame();
    EXPECT_TRUE(probe.Click("PayBail_M button"));
    panel->OnStartTurnAfterMove();
    host.RunFrame();
    EXPECT_TRUE(probe.Click("EndTurn_M button"));
    EXPECT_EQ(scene->screen.calls, (std::vector<std::string>{"ThrowDices", "OpenTradePopUp", "Admin",
                                                             "OpenOptionsPopUp", "PayJail", "NextPlayer"}));
}

// With seat 1 on turn, slot 2 shows seat (1 + 2) % 4 = 3. The click at once closes the
// administration, plays the sound and starts the wipe; the sheet opens only when the wipe has run
// out.
TEST_F(PlayerPanelTest, ABannerWipesInItsSeatsColourThenOpensThatSeatsSheet) {
    GetGame().NextPlayer(); // "Amarillo" on turn: slot 2 shows seat 3
    Show();
    ASSERT_TRUE(probe.Click("seat 3 button"));
    EXPECT_EQ(scene->screen.calls, (std::vector<std::string>{"CloseAdminPopUpWithoutSaving"}));
    EXPECT_EQ(scene->Played("PlayerList"), 1);
    RgbaColor seat = Seat(3).GetPlayerColor();
    EXPECT_EQ(panel->playerDataMaskOpen->color, (engine::Color{seat.r, seat.g, seat.b, seat.a}));
    EXPECT_TRUE(panel->mask->IsPlaying());

    // The extra 0.05 s carries the clock past the end of the wipe, whatever the frame steps add up
    // to.
    host.RunGameSeconds(panel->mask->GetDuration() + 0.05);
    EXPECT_EQ(scene->screen.calls.back(), "OpenPlayersDataPopUp 3");

    // The debt dialog's mortgage button: the sheet of the player on turn.
    panel->SimulatePlayerDataButton();
    host.RunGameSeconds(panel->mask->GetDuration() + 0.05);
    EXPECT_EQ(scene->screen.calls.back(), "OpenPlayersDataPopUp 1");
}

TEST_F(PlayerPanelTest, WhileAComputerPlayerIsOnTurnTheBannersOpenNothing) {
    GetGame().NextPlayer();
    GetGame().NextPlayer();
    scene->screen.computerOnTurn = true;
    Show();
    // Enabling the buttons first makes sure the silence comes from the panel's own check of who is
    // on turn and not from a disabled button.
    panel->AbleAllButtons();
    panel->playersDataButtons[1]->Click();
    host.RunGameSeconds(1);
    EXPECT_TRUE(scene->screen.calls.empty());
}

// The cash is changed in the game first and the panel is then given the difference, so the count
// runs from the new cash minus 200 up to the new cash. After 0.5 s it shows the old cash plus 100.
TEST_F(PlayerPanelTest, CashCountsToItsNewValueOverOneSecondAndTheRefreshWaitsForTheCount) {
    Show();
    Player& first = Seat(0);
    const std::int32_t before = first.GetCash();
    first.AddCash(200);
    panel->AnimateMoney(first, 0, 200);
    // Refreshing now would write the final cash at once; the half-way check below fails if the
    // running count is not respected.
    panel->UpdateData(GetGame().GetPlayers());
    EXPECT_EQ(scene->Played("Cash"), 1);

    host.RunGameSeconds(0.5);
    EXPECT_EQ(Cash(0), PersistenceHelper::ToMoneyFormat(before + 100)) << "half way";
    host.RunGameSeconds(0.5);
    EXPECT_EQ(Cash(0), PersistenceHelper::ToMoneyFormat(before + 200));
    // One more frame, so that the summed frame times surely reach the full second.
    host.RunFrame();
    EXPECT_TRUE(NumberAnimator::Get()->IsIdle()) << "over after a second";

    // A rent: the occupier counts down, the owner up; an index without a slot counts nothing.
    Player& owner = Seat(1);
    first.AddCash(-50);
    owner.AddCash(50);
    // The cash is already moved, so half way the payer still shows 25 more than he has and the
    // owner 25 less.
    panel->AnimateMoneyPayRent(first, owner, 0, 1, 50);
    panel->AnimateMoney(first, 7, 50);
    host.RunGameSeconds(0.5);
    EXPECT_EQ(Cash(0), PersistenceHelper::ToMoneyFormat(first.GetCash() + 25));
    EXPECT_EQ(Cash(1), PersistenceHelper::ToMoneyFormat(owner.GetCash() - 25));
    host.RunGameSeconds(0.6);
    EXPECT_EQ(Cash(1), PersistenceHelper::ToMoneyFormat(owner.GetCash()));
}

// The pool starts with five counts, so the sixth is added. Slots are taken modulo 4, which puts
// two counts on slots 0 and 1; once all have ended, a seventh request must find an idle one.
TEST_F(PlayerPanelTest, ASixthCountAtOnceGrowsThePoolWhichIsReusedAfterwards) {
    Show();
    NumberAnimator& counts = *NumberAnimator::Get();
    for (int i = 0; i < 6; ++i)
        counts.Animate(*panel->playersCash[static_cast<std::size_t>(i % 4)], 0, 100, 1, false, 1);
    EXPECT_EQ(counts.Anims.size(), 6u);
    host.RunGameSeconds(1.1);
    counts.Animate(*panel->playersCash[0], 0, 10, 1, false, 2);
    EXPECT_EQ(counts.Anims.size(), 6u);
    // At speed 2, half a second of game time is the whole one-second count.
    host.RunGameSeconds(0.5);
    EXPECT_EQ(Cash(0), "10") << "twice as fast, a plain number";
}

// Where each coin is now, and whether it flies.
struct CoinsSeen {
    std::vector<Vector2> positions;
    int shown = 0;
};

// Waiting coins are active too, though parked, so the shown number includes those that have not
// left yet.
CoinsSeen Look(const CoinsAnimation& coins) {
    CoinsSeen seen;
    for (const engine::Ref<CoinPseudoParticle>& coin : coins.coinParticles) {
        seen.positions.push_back(coin->rect->GetAnchoredPosition());
        if (coin->GetObject().IsActiveSelf()) ++seen.shown;
    }
    return seen;
}

TEST_F(PlayerPanelTest, TenCoinsFlyOneAfterAnotherFromTheBuyersCashAndHideWhenTheyLand) {
    Show();
    CoinsAnimation& coins = *CoinsAnimation::instance();
    ASSERT_EQ(coins.coinParticles.size(), 10u);
    const Vector2 end{550, -770};
    const Vector2 start = panel->CashPoint(0);
    panel->TransferMoneyWhenBuy(0, end);
    host.RunFrame();
    CoinsSeen first = Look(coins);
    EXPECT_EQ(first.shown, 10);
    EXPECT_EQ(first.positions[0].y, start.y) << "the first is off";
    EXPECT_EQ(first.positions[9], CoinPseudoParticle::kParked) << "the last waits 0.9 s";

    host.RunGameSeconds(0.35);
    CoinsSeen halfWay = Look(coins);
    // Signed vertical speed, negative when the end lies below the start; hence the absolute value
    // in the tolerances, which allow 0.03 s of travel for frame steps.
    const float perSecond = (end.y - start.y) / 0.7f;
    EXPECT_NEAR(halfWay.positions[0].y, (start.y + end.y) / 2, std::abs(perSecond) * 0.03f) << "straight down the line";
    EXPECT_NEAR(halfWay.positions[0].y - halfWay.positions[1].y, perSecond * 0.1f, std::abs(perSecond) * 0.03f)
        << "the next coin 0.1 s behind";
    host.RunGameSeconds(0.4);
    CoinsSeen later = Look(coins);
    EXPECT_EQ(later.positions[0], CoinPseudoParticle::kParked) << "landed, parked";
    EXPECT_LT(later.shown, 10);
    host.RunGameSeconds(1);
    EXPECT_EQ(Look(coins).shown, 0);
}

TEST_F(PlayerPanelTest, CardCoinsLeaveThePanelForAPaymentAndComeInForAGain) {
    Show();
    CoinsAnimation& coins = *CoinsAnimation::instance();
    const Vector2 cash = panel->CashPoint(0), end{550, -685};
    // The sign of the amount picks the direction: -100 starts at the player's cash, 100 at the
    // other end.
    for (auto [amount, from] : {std::pair{-100, cash}, std::pair{100, end}}) {
        SCOPED_TRACE(amount);
        panel->TransferMoneyCard(0, end, amount);
        host.RunFrame();
        Vector2 at = coins.coinParticles[0]->rect->GetAnchoredPosition();
        EXPECT_NEAR(at.y, from.y, 40) << "just left " << from.y;
        // Longer than the 1.6 s of a whole flight, so the coins are at rest before the second
        // direction.
        host.RunGameSeconds(2);
    }
}

TEST_F(PlayerPanelTest, NoBuyCoinsWhileAComputerIsOnTurnNorForAPlayerWithoutASlot) {
    Show();
    scene->screen.computerOnTurn = true;
    panel->TransferMoneyWhenBuy(0, {550, -770});
    host.RunFrame();
    EXPECT_EQ(Look(*CoinsAnimation::instance()).shown, 0);

    scene->screen.computerOnTurn = false;
    panel->TransferMoneyFromplayers(9, 8, 50);
    host.RunFrame();
    EXPECT_EQ(Look(*CoinsAnimation::instance()).shown, 0);
    // The counter-check: with valid slots the same call does launch the coins, so the zeros above
    // are not due to an idle layer.
    panel->TransferMoneyFromplayers(2, 0, 50);
    host.RunFrame();
    EXPECT_EQ(Look(*CoinsAnimation::instance()).shown, 10) << "from slot 2 to the first slot";
}

} // namespace
} // namespace match
