// The configuration scene as the console's executable opens it: the numbers
// typed into its fields, the start button, and the console it leads to.
#include "console/testing/ConsoleTestScene.h"

#include "console/CoreTestScenes.h"
#include "core/ColorType.h"
#include "core/Game.h"
#include "core/IAPlayer.h"
#include "core/Player.h"
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace console {
namespace {

TEST(CoreTestConfig, TheConsoleSceneIsAtListPosition1AfterTheConfiguration) {
    const app::ShippedDocuments documents{engine::Resources(ConsoleTestScene::ShippedAssets())};
    const app::SceneList scenes = CoreTestScenes::List(documents);
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].name, "CoreTestConfig");
    EXPECT_EQ(scenes[1].name, "CoreTest");
}

TEST(CoreTestConfig, StartingStoresTheNumbersAndOpensAConsoleWithTestersFirst) {
    ConsoleTestScene scene;
    scene.OpenConfiguration();
    ASSERT_TRUE(scene.Type("playersInput", "2"));
    ASSERT_TRUE(scene.Type("iasInput", "1"));
    ASSERT_TRUE(scene.Press("Iniciar"));
    // The checks that follow need a console that has woken and started, since Awake builds the
    // match and Start writes the first log lines. A frame is therefore run between the press and
    // the checks.
    scene.host.RunFrame();
    EXPECT_EQ(scene.host.GetRuntime().GetActiveSceneName(), "CoreTest");
    EXPECT_EQ(engine::Preferences::Current().GetInt("CoreTestConfigPlayer"), 2);
    EXPECT_EQ(engine::Preferences::Current().GetInt("CoreTestConfigIas"), 1);

    struct Expected {
        const char* name;
        bool computer;
        ColorType color;
    };
    // Two testers and one computer player give three seats, numbered from 0 within each kind. The
    // colour depends on the kind, so both testers are green.
    const std::vector<Expected> seats{
        {"tester0", false, ColorType::Green}, {"tester1", false, ColorType::Green}, {"ia0", true, ColorType::Red}};
    // Asserted rather than expected, because the loop reads one seat per entry and must not run
    // past the players of the match.
    ASSERT_EQ(scene.Match().GetPlayers().size(), seats.size());
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const Player& player = scene.Seat(i);
        EXPECT_EQ(player.GetName(), seats[i].name);
        EXPECT_EQ(player.IsIA(), seats[i].computer) << seats[i].name;
        EXPECT_EQ(player.GetColorType(), static_cast<std::int32_t>(seats[i].color)) << seats[i].name;
        EXPECT_EQ(player.GetCash(), 2000000) << seats[i].name;
    }
    // rfind with position 0 returns 0 just when the log begins with this text, so whatever the
    // match writes afterwards does not matter.
    EXPECT_EQ(scene.Log().rfind("Juego empezado\n\nTurno previo a dados de: tester0\n\n", 0), 0u) << scene.Log();
}

TEST(CoreTestConfig, AnEmptyFieldCountsAsNone) {
    ConsoleTestScene scene;
    scene.OpenConfiguration();
    ASSERT_TRUE(scene.Type("iasInput", "2"));
    // The testers field is left untouched and counts as 0, so 0 + 2 = 2 seats just reaches the
    // minimum and the first seat goes to a computer player.
    ASSERT_TRUE(scene.Press("Iniciar"));
    scene.host.RunFrame();
    ASSERT_EQ(scene.host.GetRuntime().GetActiveSceneName(), "CoreTest");
    EXPECT_EQ(engine::Preferences::Current().GetInt("CoreTestConfigPlayer"), 0);
    EXPECT_EQ(scene.Match().GetPlayers().size(), 2u);
    EXPECT_EQ(scene.Seat(0).GetName(), "ia0");
}

TEST(CoreTestConfig, NumbersThatMakeNoMatchAreRefusedAndNothingIsStored) {
    struct Typed {
        const char* testers;
        const char* ias;
        const char* message;
    };
    const char* const kCount = "Debe haber entre 2 y 8 jugadores entre testers e ias.";
    const char* const kNumbers = "Ingrese la cantidad de testers y de ias con números enteros positivos.";
    // The first four cases add up to 0, 1, 1 and 9 seats, outside 2 to 8. The case -1 and 3 adds
    // up to 2, which would pass on the sum alone, so it shows that the sign is checked separately.
    // A lone minus sign is tried in each field.
    for (const Typed& typed :
         {Typed{"", "", kCount}, Typed{"1", "", kCount}, Typed{"0", "1", kCount}, Typed{"5", "4", kCount},
          Typed{"-1", "3", kNumbers}, Typed{"-", "2", kNumbers}, Typed{"2", "-", kNumbers}}) {
        SCOPED_TRACE(std::string("\"") + typed.testers + "\" and \"" + typed.ias + "\"");
        // A new scene for each case keeps the message of one case from satisfying the next, as
        // several expect the same text.
        ConsoleTestScene scene;
        scene.OpenConfiguration();
        ASSERT_TRUE(scene.Type("playersInput", typed.testers));
        ASSERT_TRUE(scene.Type("iasInput", typed.ias));
        ASSERT_TRUE(scene.Press("Iniciar"));
        scene.host.RunFrame();
        EXPECT_EQ(scene.host.GetRuntime().GetActiveSceneName(), "CoreTestConfig");
        EXPECT_EQ(scene.TextOf("Message"), typed.message);
        // HasKey is asked instead of GetInt because 0 is itself a number that can be stored. Both
        // keys are checked so that storing a good first number before refusing the second, as with
        // 2 and a minus sign, would be noticed.
        EXPECT_FALSE(engine::Preferences::Current().HasKey("CoreTestConfigPlayer"));
        EXPECT_FALSE(engine::Preferences::Current().HasKey("CoreTestConfigIas"));
    }
}

} // namespace
} // namespace console
