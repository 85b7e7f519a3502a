#pragma once
// Test helper: the console's two scenes on a test host, driven as a tester
// drives them: the probe presses the real buttons and types into the real
// fields through the pointer routing. The preferences are an in-memory store
// (the seats are stored as the configuration scene stores them), the
// documents are the shipped ones. Opening the console builds its match with
// the options given; a test's `watch` sees the match before anything else
// subscribes to it.

#include "app/ShippedDocuments.h"
#include "console/CoreTestController.h"
#include "engine/testhost/InterfaceProbe.h"
#include "engine/testhost/TestHost.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

class ObtainableTile;
class Player;

namespace console {

class ConsoleTestScene {
public:
    explicit ConsoleTestScene(CoreTestOptions options = {});
    // The same with the board and rules documents of another assets folder.
    ConsoleTestScene(CoreTestOptions options, const std::filesystem::path& assetsFolder);
    // The shipped assets folder.
    static std::filesystem::path ShippedAssets();
    ~ConsoleTestScene();
    ConsoleTestScene(const ConsoleTestScene&) = delete;
    ConsoleTestScene& operator=(const ConsoleTestScene&) = delete;

    // The configuration scene, as the console's executable starts.
    void OpenConfiguration();
    // Stores the seats as the configuration scene does and opens the console
    // scene; its first frame (the match's start) has run.
    void OpenConsole(std::int32_t testers, std::int32_t ias);

    // Presses the button of that name.
    testing::AssertionResult Press(std::string_view button);
    // Empties the field of that name and types the text into it.
    testing::AssertionResult Type(std::string_view field, std::string_view text);
    // Types the two faces into the fixed dice and throws them; the frames
    // that follow run until nothing is left to run.
    testing::AssertionResult ThrowFixed(int first, int second);
    // Runs frames until the console's host has nothing left to run.
    testing::AssertionResult Settle();
    // Runs frames until the player of that name is on turn before his move,
    // with nothing left to run.
    testing::AssertionResult WaitForTurnOf(std::string_view name);

    CoreTestController& Console();
    Game& Match() { return *Console().GetGame(); }
    Player& Seat(std::size_t index);
    // The property with the 1-based number.
    ObtainableTile& Property(int number);
    // Gives the seat the properties as a deal at the start would, with no event.
    void Give(std::size_t seat, std::initializer_list<int> numbers);
    // The whole event log, and how much of it there is (to read what follows).
    const std::string& Log();
    std::string LogSince(std::size_t mark) { return Log().substr(mark); }
    const std::string& Players();
    const std::string& Board();
    // What a text or a field of the scene shows.
    std::string TextOf(std::string_view name) const { return probe.TextOf(name); }

    engine::TestHost host;
    engine::UiSystem ui{host.GetRuntime()};
    engine::InterfaceProbe probe{host, ui};
    const app::ShippedDocuments documents;

private:
    CoreTestOptions options_;
};

} // namespace console
