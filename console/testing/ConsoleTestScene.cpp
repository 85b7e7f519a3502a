/*
 * Plays the console's two scenes on a test host through real clicks and key presses. Construction
 * installs an in-memory preference store and registers the scenes; OpenConfiguration or
 * OpenConsole then starts the host, and whatever reaches the controller or its match needs the
 * console scene open. The input steps return an AssertionResult, so a failure travels back to the
 * test and ends a chained step early. Waiting means running frames until a condition on the match
 * host holds or kPatience runs out.
 */
#include "console/testing/ConsoleTestScene.h"

#include "console/CoreTestConfigController.h"
#include "console/CoreTestScenes.h"
#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Game.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Player.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/InputField.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace console {

namespace {
// Game seconds a console step may take at most before a test calls it stuck.
constexpr double kPatience = 120;
} // namespace

std::filesystem::path ConsoleTestScene::ShippedAssets() { return RONDA_ASSETS_DIR; }

ConsoleTestScene::ConsoleTestScene(CoreTestOptions options) : ConsoleTestScene(std::move(options), ShippedAssets()) {}

ConsoleTestScene::ConsoleTestScene(CoreTestOptions options, const std::filesystem::path& assetsFolder)
    : documents(engine::Resources(assetsFolder)), options_(std::move(options)) {
    // Game's events are static and shared between matches, so subscriptions left from before are
    // dropped before the scenes can build a new match.
    Game::UnSuscribeEventFromGame();
    engine::Preferences::Install(std::make_unique<engine::MemoryPreferenceStore>());
    for (app::SceneEntry& scene : CoreTestScenes::List(documents, options_))
        host.GetRuntime().AddScene(std::move(scene.name), std::move(scene.build));
}

// The runtime shuts down while the in-memory store is still installed, so scene code that runs
// during shutdown does not meet a missing store. The subscriptions go last, leaving none for the
// next test.
ConsoleTestScene::~ConsoleTestScene() {
    host.GetRuntime().Shutdown();
    engine::Preferences::Reset();
    Game::UnSuscribeEventFromGame();
}

void ConsoleTestScene::OpenConfiguration() {
    host.Start();
    host.RunFrame();
}

// Seats and first scene are set before the start, because the first frame already builds the match
// from them.
void ConsoleTestScene::OpenConsole(std::int32_t testers, std::int32_t ias) {
    engine::Preferences::Current().SetInt(CoreTestController::kPlayersKey, testers);
    engine::Preferences::Current().SetInt(CoreTestController::kIasKey, ias);
    host.GetRuntime().SetFirstScene(std::string(CoreTestScenes::kConsoleScene));
    host.Start();
    host.RunFrame();
}

// Looked up anew on each call, and a missing controller throws instead of being dereferenced, for
// instance after OpenConfiguration.
CoreTestController& ConsoleTestScene::Console() {
    CoreTestController* console = host.GetRuntime().FindObjectOfType<CoreTestController>();
    if (!console) throw std::logic_error("the console scene is not open");
    return *console;
}

testing::AssertionResult ConsoleTestScene::Press(std::string_view button) { return probe.Click(button); }

testing::AssertionResult ConsoleTestScene::Type(std::string_view name, std::string_view text) {
    engine::SceneObject* object = probe.Find(name);
    engine::InputField* field = object ? object->GetComponent<engine::InputField>() : nullptr;
    if (!field) return testing::AssertionFailure() << "no input field \"" << name << "\"";
    if (testing::AssertionResult focused = probe.Click(*field); !focused) return focused;
    engine::Input& input = host.GetRuntime().GetInput();
    // One Backspace per frame; the key is released before the next round so that the next key down
    // is a new press and not a held key.
    while (!field->GetText().empty()) {
        input.FeedKeyDown(engine::Key::Backspace);
        host.RunFrame();
        input.FeedKeyUp(engine::Key::Backspace);
    }
    host.Type(text);
    host.RunFrame();
    field->DeactivateInputField();
    // Compared after editing has ended, so a field that refuses or cuts characters fails here and
    // not later in the test.
    if (field->GetText() != text)
        return testing::AssertionFailure()
               << name << " holds \"" << field->GetText() << "\" after typing \"" << text << "\"";
    return testing::AssertionSuccess();
}

testing::AssertionResult ConsoleTestScene::ThrowFixed(int first, int second) {
    if (testing::AssertionResult typed = Type("throwHardcodedDicesInput1", std::to_string(first)); !typed) return typed;
    if (testing::AssertionResult typed = Type("throwHardcodedDicesInput2", std::to_string(second)); !typed)
        return typed;
    if (testing::AssertionResult pressed = Press("ThrowHardcodedDices"); !pressed) return pressed;
    return Settle();
}

Player& ConsoleTestScene::Seat(std::size_t index) { return *Match().GetPlayers().at(index); }

// Number 1 is board index 0. Number 0 turns into a huge index, which at() rejects. The number must
// name an obtainable tile, since the result is dereferenced unchecked.
ObtainableTile& ConsoleTestScene::Property(int number) {
    return *Match().GetBoard().at(static_cast<std::size_t>(number - 1))->AsObtainable();
}

void ConsoleTestScene::Give(std::size_t seat, std::initializer_list<int> numbers) {
    for (int number : numbers) BuyTileAction(Property(number)).DoAction(Match(), Seat(seat));
}

testing::AssertionResult ConsoleTestScene::Settle() {
    return host.RunUntil([this] { return !Console().GetMatchHost()->HasPendingWork(); }, kPatience);
}

// The name alone is not enough: the same player may have moved already, or an auction or queued
// work may still be running on his turn.
testing::AssertionResult ConsoleTestScene::WaitForTurnOf(std::string_view name) {
    return host.RunUntil(
        [this, name] {
            const Game& match = Match();
            return match.GetActualPlayer().GetName() == name && !match.ActualPlayerHasMoved() &&
                   match.GetActualAuction() == nullptr && !Console().GetMatchHost()->HasPendingWork();
        },
        kPatience);
}

const std::string& ConsoleTestScene::Log() { return Console().logger->GetText(); }
const std::string& ConsoleTestScene::Players() { return Console().playersLogger->GetText(); }
const std::string& ConsoleTestScene::Board() { return Console().boardLogger->GetText(); }

} // namespace console
