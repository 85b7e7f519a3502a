/*
 * Renders the login form in Spanish and compares single pixels with the palette, after checking
 * that no warning or error was logged. Sample points are given in canvas units relative to found
 * objects and converted to screen pixels, so they depend on the card and button widths set by the
 * builder.
 */
#include "online/PanelLogin.h"

#include "app/Palette.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "online/testing/LoginPanelScene.h"
#include "online/testing/RandomCredential.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace online {
namespace {

// Rounds to the nearest step, so 0.5 becomes 128, and ignores the colour's own alpha.
engine::Pixel PixelOf(const engine::Color& color) {
    auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
    return engine::Pixel{byte(color.r), byte(color.g), byte(color.b), 255};
}

// Within two steps in each colour channel.
testing::AssertionResult Near(engine::Pixel actual, engine::Pixel expected) {
    // Takes int so that a difference such as 10 - 12 is -2 and does not wrap in eight bits.
    auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return testing::AssertionSuccess();
    // The unary plus prints the channels as numbers instead of characters.
    return testing::AssertionFailure() << "(" << +actual.r << ", " << +actual.g << ", " << +actual.b
                                       << ") is not near (" << +expected.r << ", " << +expected.g << ", " << +expected.b
                                       << ")";
}

TEST(PanelLoginScreenshot, TheLoginFormIsDrawnInTheGamesLookWithEveryLabelFound) {
    engine::TemporaryFolder data;
    BackendTestServer server;
    LoginPanelScene scene(server, RandomCredential(), {.dataFolder = data.Path(), .language = app::Language::Spanish});
    scene.Start();
    scene.panel->OpenLoginPanel();
    scene.harness.Host().RunGameSeconds(0.2);
    scene.TypeInto(*scene.panel->login_EmailInputField, "ana@example.test");
    scene.TypeInto(*scene.panel->login_PasswordInputField, "secreto");

    const engine::Screenshot shot = scene.Shoot("PanelLogin-Login-Spanish");
    EXPECT_EQ(scene.harness.Log().Count(engine::LogLevel::Warning) + scene.harness.Log().Count(engine::LogLevel::Error),
              0)
        << "every picture and label was found";
    auto at = [&](engine::Vector2 canvasPoint) {
        const engine::Vector2 pixel = scene.PixelOf(canvasPoint);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    // MiddleOf's result is dereferenced unchecked, so both objects must be found.
    const engine::Vector2 button = *scene.MiddleOf(scene.Shown("LogIn_M button"));
    const engine::Vector2 card = *scene.MiddleOf(scene.Shown("Login card"));
    // The card reaches 460 to each side and its pieces 396, so 430 falls in the bare margin.
    EXPECT_TRUE(Near(at({card.x - 430, card.y}), PixelOf(app::palette::kPanel))) << "the card, left of its pieces";
    EXPECT_TRUE(Near(at({button.x - 330, button.y + 20}), PixelOf(app::palette::kPrimary))) << "the main button";
    // At -520 the point is beyond the card's left edge.
    const engine::Pixel backdrop = at({-520, 900});
    EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 30) << "the dark backdrop";
    EXPECT_EQ(scene.panel->login_PasswordInputField->GetDisplayedText(), "*******");
}

} // namespace
} // namespace online
