/*
 * Drives the set-up scene through presses, typed text and the back key, then reads the seats and
 * the probe to see what the player would see. The fixture brings a fresh game host to the set-up
 * scene before the test body, so each test starts from one human, one computer player and two
 * empty seats. The tests wait in game time, because seats and panels change partway through or
 * after animations and an early check would see the old state.
 */
#include "app/GameManager.h"
#include "app/Palette.h"
#include "core/IAPlayer.h"
#include "core/Player.h"
#include "engine/storage/Preferences.h"
#include "scenes/testing/GameSceneHost.h"
#include "scenes/testing/SetUpSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenes {
namespace {

using State = PlayerSelectState;

class SelectionMenuTest : public testing::Test {
protected:
    // A fatal assertion here keeps the test body from running on a scene that never opened.
    void SetUp() override { ASSERT_TRUE(steps.ToSetUp()); }

    bool NextUsable() { return game.probe.IsInteractable("Next_M button"); }
    std::vector<State> States() {
        std::vector<State> states;
        for (int i = 0; i < 4; ++i) states.push_back(steps.Seat(i).state);
        return states;
    }

    GameSceneHost game{{.language = app::Language::English}};
    // Declared after the host because members are built in declaration order and this one is built
    // from it.
    SetUpSteps steps{game};
};

TEST_F(SelectionMenuTest, AVisitStartsWithAHumanAComputerPlayerAndTwoEmptySeatsInTheirColours) {
    EXPECT_EQ(States(),
              (std::vector<State>{State::HUMAN_PLAYER, State::AI_PLAYER, State::NON_PLAYER, State::NON_PLAYER}));
    EXPECT_EQ(steps.Seat(0).Name(), "Player");
    EXPECT_EQ(steps.Seat(1).Name(), "CPU");
    EXPECT_TRUE(game.probe.IsShown("Seat 3/Add"));
    EXPECT_FALSE(game.probe.IsShown("Seat 3/Card"));
    // The seat index doubles as the colour value, so seat index 2 must carry ColorType 2 and the
    // third palette entry.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(steps.Seat(i).colorType, static_cast<ColorType>(i));
        EXPECT_EQ(steps.Seat(i).color, app::palette::kSeats[static_cast<std::size_t>(i)]);
    }
    EXPECT_TRUE(NextUsable());
}

TEST_F(SelectionMenuTest, TheAvatarSwapsHumanAndComputerResettingTheTypedName) {
    ASSERT_TRUE(game.TypeInto("Seat 1/Card/Name", "Ana"));
    ASSERT_EQ(steps.Seat(0).Name(), "Ana");
    ASSERT_TRUE(game.Click("Seat 1/Card/Avatar"));
    EXPECT_EQ(steps.Seat(0).state, State::AI_PLAYER);
    EXPECT_EQ(steps.Seat(0).Name(), "CPU");
    EXPECT_TRUE(game.probe.IsShown("Seat 1/Card/Avatar/Computer"));
    EXPECT_FALSE(game.probe.IsShown("Seat 1/Card/Avatar/Human"));
    // The second press completes the round trip: the name comes back as "Player", not as the "Ana"
    // typed before the first press.
    ASSERT_TRUE(game.Click("Seat 1/Card/Avatar"));
    EXPECT_EQ(steps.Seat(0).state, State::HUMAN_PLAYER);
    EXPECT_EQ(steps.Seat(0).Name(), "Player");
}

TEST_F(SelectionMenuTest, GoingOnNeedsTwoPlayingSeatsAndAHuman) {
    // The steps build on one another, so their order matters. Starting from human and computer,
    // the first press gives two computer players, the second leaves one, the third makes it human,
    // and the last two open the chooser and fill seat 2 again.
    struct Step {
        const char* press;
        bool usable;
    };
    // From human, computer, empty, empty.
    const Step steps_[] = {
        {"Seat 1/Card/Avatar", false}, // two computer players
        {"Seat 2/Card/Remove", false}, // one computer player alone
        {"Seat 1/Card/Avatar", false}, // one human alone
        {"Seat 2/Add", false},         // the chooser is open
        {"Computer_M button", true},   // a human and a computer player
    };
    for (const Step& step : steps_) {
        SCOPED_TRACE(step.press);
        ASSERT_TRUE(game.Click(step.press));
        // Half a second outlasts the chooser's closing animation. Checked sooner, the last step
        // would still find seat 2 empty and the button unusable.
        game.RunGameSeconds(0.5);
        EXPECT_EQ(NextUsable(), step.usable);
    }
    EXPECT_EQ(States(),
              (std::vector<State>{State::HUMAN_PLAYER, State::AI_PLAYER, State::NON_PLAYER, State::NON_PLAYER}));
}

TEST_F(SelectionMenuTest, AnEmptySeatOpensTheChooserOnItsSideAndItClosesAfterItsAnimation) {
    ASSERT_TRUE(game.Click("Seat 4/Add"));
    EXPECT_NE(game.probe.Find("Chooser right"), nullptr) << "seat index 3 opens the right-hand chooser";
    EXPECT_TRUE(game.probe.IsShown("BlockPanel"));
    // Click reports false when the press does not reach its target, which is how the covered seats
    // are proved unreachable.
    EXPECT_FALSE(game.Click("Seat 1/Card/Avatar")) << "the block panel covers the seats";
    ASSERT_TRUE(game.Click("Human_M button"));
    EXPECT_EQ(steps.Seat(3).state, State::NON_PLAYER) << "the seat is set after the chooser's out animation";
    game.RunGameSeconds(0.3);
    EXPECT_EQ(steps.Seat(3).state, State::HUMAN_PLAYER);
    EXPECT_EQ(steps.Seat(3).Name(), "Player");
    // The chooser object is looked for one frame after the seat was set, leaving time for its
    // removal to take effect.
    game.host.RunFrame();
    EXPECT_EQ(game.probe.Find("Chooser right"), nullptr);
    EXPECT_FALSE(game.probe.IsShown("BlockPanel"));

    ASSERT_TRUE(game.Click("Seat 3/Add"));
    EXPECT_NE(game.probe.Find("Chooser left"), nullptr) << "seat index 2 opens the left-hand chooser";
    // Dismissing needs a single frame and no animation time, unlike a choice, which holds the seat
    // back until the animation ends.
    ASSERT_TRUE(game.Click("BlockPanel"));
    EXPECT_EQ(steps.Seat(2).state, State::NON_PLAYER) << "a tap beside the chooser leaves the seat empty";
    game.host.RunFrame();
    EXPECT_EQ(game.probe.Find("Chooser left"), nullptr) << "closed at once";
    EXPECT_FALSE(game.probe.IsShown("BlockPanel"));
}

TEST_F(SelectionMenuTest, NamesAreCappedInLengthAndLoseTheirControlCharacters) {
    // The space after \x01 ends the hex escape; without it the letters "de" would be read as more
    // hex digits. Dropping the tab and that character leaves "AnaMaria de los Angeles Ruiz", and
    // its first 20 characters end at "Ange".
    ASSERT_TRUE(game.TypeInto("Seat 1/Card/Name", "Ana\tMaria\x01 de los Angeles Ruiz"));
    EXPECT_EQ(steps.Seat(0).Name(), "AnaMaria de los Ange");
    // This name has 19 characters but 22 bytes in UTF-8, so it survives whole only if the cap
    // counts characters and not bytes.
    ASSERT_TRUE(game.TypeInto("Seat 2/Card/Name", "Ñandú \"el\" \\ rápido"));
    EXPECT_EQ(steps.Seat(1).Name(), "Ñandú \"el\" \\ rápido") << "quotes and backslashes are kept as typed";
}

TEST_F(SelectionMenuTest, TheBackKeyReturnsToTheMainMenuFromEveryPanel) {
    // "seats" needs no step of its own below, because that panel is the one open on arrival.
    const char* panels[] = {"seats", "rules", "wheel"};
    for (const char* panel : panels) {
        SCOPED_TRACE(panel);
        if (std::string(panel) == "rules") {
            ASSERT_TRUE(game.Click("Rules_M button"));
        } else if (std::string(panel) == "wheel") {
            ASSERT_TRUE(steps.OpenWheel());
        }
        game.host.PressBackKey();
        ASSERT_TRUE(game.RunUntilScene("MainMenu", 1));
        ASSERT_TRUE(game.Click("Play_M button"));
        ASSERT_TRUE(game.RunUntilScene("SelectionMenu", 2));
    }
}

TEST_F(SelectionMenuTest, APanelSwitchDuringAnotherPanelsAnimationCancelsItsPendingChange) {
    // The rules' back shows the seats at 0.5 s and hides the rules at 0.9 s.
    ASSERT_TRUE(game.Click("Rules_M button"));
    ASSERT_TRUE(game.Click("RulesPanel/Back_M button"));
    EXPECT_FALSE(game.probe.IsInteractable("RulesPanel/Back_M button")) << "a panel on its way out takes no press";
    // Waiting for the seats to show places the next press after 0.5 s and before the hide due at
    // 0.9 s, which is the window under test.
    ASSERT_TRUE(game.RunUntil([&] { return game.probe.IsShown("SelectionPanel"); }, 0.6));
    ASSERT_TRUE(game.Click("Rules_M button"));
    // A full second runs past the moment of the old hide, so a change left pending would have
    // shown itself by now.
    game.RunGameSeconds(1);
    EXPECT_TRUE(game.probe.IsShown("RulesPanel")) << "its pending hide was cancelled";
    EXPECT_FALSE(game.probe.IsShown("SelectionPanel"));
    EXPECT_TRUE(game.probe.IsInteractable("RulesPanel/Back_M button")) << "shown in full again";

    // The wheel's back hides the wheel at 0.8 s.
    ASSERT_TRUE(game.Click("RulesPanel/Back_M button"));
    game.RunGameSeconds(1);
    ASSERT_TRUE(steps.OpenWheel());
    ASSERT_TRUE(game.Click("RoulettePanel/Back_M button"));
    ASSERT_TRUE(game.RunUntil([&] { return game.probe.IsShown("SelectionPanel"); }, 0.6));
    ASSERT_TRUE(steps.OpenWheel());
    game.RunGameSeconds(1);
    EXPECT_TRUE(game.probe.IsShown("RoulettePanel"));
    // The wheel was opened twice in a row here; banners left from the first opening would make
    // this count four.
    EXPECT_EQ(steps.Wheel().GetPlayersInOrder().size(), 2u) << "one banner per playing seat, once";
    EXPECT_TRUE(game.probe.IsInteractable("Roulette"));
}

} // namespace
} // namespace scenes
