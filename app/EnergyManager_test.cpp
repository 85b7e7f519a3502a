/*
 * Runs the energy meter in a test host over a temporary folder and checks its state file, log
 * lines and public values, then checks the menu bar that follows the meter. A test that needs an
 * earlier file writes it before the scene starts, because the meter reads the file in its first
 * frame. From then on the meter is the one writing, and the tests read the file back to see what
 * was stored. The bar tests start the same scene first and build the bar over the meter already
 * running.
 */
#include "app/EnergyManager.h"

#include "app/EnergyBarController.h"
#include "engine/runtime/InvariantDate.h"
#include "engine/storage/FileText.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "engine/testhost/TestHost.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

namespace {

using engine::LogLevel;
using nlohmann::ordered_json;

// The version the meter is built with. Files saved with it are loaded, and lower ones such as
// 1.2.9 are replaced.
constexpr const char* kVersion = "1.3.0";

// A start-up scene holding the meter; the test host's clock is 2026-01-01 12:00.
class EnergyScene : public testing::Test {
protected:
    // Starts the host and runs one frame, since the meter reads or creates its file in its first
    // frame. A call to WriteFile has to come before this one to be seen by that read.
    void StartScene() {
        host.GetRuntime().AddScene("Splash", [this](engine::Scene& scene) {
            meter = &scene.CreateObject("EnergyManager").AddComponent<app::EnergyManager>(folder.Path(), kVersion);
        });
        host.GetRuntime().AddScene("MainMenu", [](engine::Scene&) {});
        host.Start();
        host.RunFrame();
    }
    void WriteFile(const std::string& text) {
        std::ofstream(folder.Path() / app::EnergyManager::SAVE_FILE_NAME) << text;
    }
    // A missing file makes value() throw, and text that is not JSON makes parse throw, so either
    // one fails the test instead of comparing against an empty record.
    ordered_json ReadFile() const {
        const auto file = engine::ReadFileText(folder.Path() / app::EnergyManager::SAVE_FILE_NAME, 4096);
        return ordered_json::parse(file.text.value());
    }
    // Builds a complete record whose recharge settings (60, 1, 1) and infiniteMode (false) differ
    // from the meter's initial 0, 0, 0 and true. A test can therefore tell values taken from the
    // file from values that were already in memory.
    static std::string Saved(int energy, const std::string& version) {
        return R"({"savedIn":"EnergyManager.OnApplicationQuit();","minEnergy":0,"maxEnergy":20,)"
               R"("rechargePeriodInSeconds":60,"energyRechargePerPeriod":1,"energyCost":1,"infiniteMode":false,)"
               R"("energy":)" +
               std::to_string(energy) + R"(,"energySpentDate":"05-11-2025 08:30:00","currentVersion":")" + version +
               "\"}";
    }

    engine::TemporaryFolder folder;
    engine::TestHost host;
    app::EnergyManager* meter = nullptr;
};

// The text is compared as a whole, so the field order and the absence of spaces are checked along
// with the values. The energy member starts at 0, and the 20 shows that a run without a file fills
// the meter up to maxEnergy.
TEST_F(EnergyScene, TheFirstRunWritesAFullMeterInOneCompactLine) {
    StartScene();
    const auto file = engine::ReadFileText(folder.Path() / "tarvelSaveFile.txt", 4096);
    ASSERT_TRUE(file.text);
    EXPECT_EQ(*file.text, R"({"savedIn":"EnergyManager.Start();","minEnergy":0,"maxEnergy":20,)"
                          R"("rechargePeriodInSeconds":0,"energyRechargePerPeriod":0,"energyCost":0,)"
                          R"("infiniteMode":true,"energy":20,"energySpentDate":"01-01-2026 12:00:00",)"
                          R"("currentVersion":"1.3.0"})");
    EXPECT_EQ(meter->Energy(), 20);
    EXPECT_TRUE(host.GetLog().Contains(LogLevel::Info, "NOT ENERGY SAVED DATA EXIST, NEW ENERGY DATA CREATED"));
    EXPECT_TRUE(host.GetLog().Contains(LogLevel::Info, "ENERGY STATE SAVED = {"));
}

// The file says infiniteMode false, yet the meter still answers true after loading, while the
// energy, the date and savedIn do come from the file.
TEST_F(EnergyScene, AFileOfThisVersionIsLoadedButTheMeterStaysInfinite) {
    WriteFile(Saved(7, kVersion));
    StartScene();
    EXPECT_EQ(meter->Energy(), 7);
    EXPECT_TRUE(meter->InfiniteMode());
    EXPECT_EQ(meter->LastDateWithFullEnergy(), "05-11-2025 08:30:00");
    EXPECT_EQ(meter->SavedIn(), "EnergyManager.OnApplicationQuit();");
    EXPECT_TRUE(host.GetLog().Contains(LogLevel::Info, "ENERGY SAVED DATA LOADED = "));
}

// 1.2.9 is older than 1.3.0 because the second component decides, 2 against 3, and the higher 9
// after it no longer counts. The energy is then the member's initial 0, neither the file's 7 nor a
// filled 20, and the recharge period is written as 0 instead of 60.
TEST_F(EnergyScene, AFileOfAnOlderVersionIsRewrittenWithTheValuesInMemory) {
    WriteFile(Saved(7, "1.2.9"));
    StartScene();
    EXPECT_EQ(meter->Energy(), 0) << "nothing of the old file is taken";
    EXPECT_EQ(ReadFile()["currentVersion"], kVersion);
    EXPECT_EQ(ReadFile()["rechargePeriodInSeconds"], 0);
}

TEST_F(EnergyScene, AGarbledOrTruncatedFileCountsAsAbsentAndIsWrittenAnew) {
    const std::string whole = Saved(7, kVersion);
    // The texts fail in different ways: a record cut in half, bytes that are not JSON, JSON that
    // is not an object, an object with fields missing and one of the wrong type, and 200 unclosed
    // nested arrays.
    for (const std::string& text : {whole.substr(0, whole.size() / 2), std::string("\x01\xff garbage"),
                                    std::string("[]"), std::string(R"({"energy":"seven"})"), std::string(200, '[')}) {
        SCOPED_TRACE(text);
        // Each text gets its own folder and host, so neither the file rewritten for the previous
        // text nor its log lines can satisfy the checks of the next.
        engine::TemporaryFolder own;
        engine::TestHost quiet;
        app::EnergyManager* loaded = nullptr;
        std::ofstream(own.Path() / "tarvelSaveFile.txt") << text;
        quiet.GetRuntime().AddScene("Splash", [&](engine::Scene& scene) {
            loaded = &scene.CreateObject("EnergyManager").AddComponent<app::EnergyManager>(own.Path(), kVersion);
        });
        quiet.Start();
        quiet.RunFrame();
        EXPECT_TRUE(quiet.GetLog().Contains(LogLevel::Info, "NO ENERGY DATA SAVED"));
        const auto rewritten = engine::ReadFileText(own.Path() / "tarvelSaveFile.txt", 4096);
        ASSERT_TRUE(rewritten.text);
        // Parsing the new file with the strict reader shows that a complete record has replaced
        // the bad text.
        EXPECT_TRUE(app::EnergyState::FromJson(*rewritten.text).has_value());
        EXPECT_EQ(loaded->Energy(), 0);
    }
}

// Both writes go to the same file, so savedIn names the latest writer. The focus check has to come
// before the shutdown, which overwrites it.
TEST_F(EnergyScene, FocusLossAndQuitWriteTheFileNamingTheWriter) {
    StartScene();
    host.GetRuntime().SetApplicationFocused(false);
    EXPECT_EQ(ReadFile()["savedIn"], "EnergyManager.OnApplicationFocus();");
    host.GetRuntime().Shutdown();
    EXPECT_EQ(ReadFile()["savedIn"], "EnergyManager.OnApplicationQuit();");
}

// With the host's clock at 12:00:00, a full recharge of 20 units at 60 seconds each takes 1200
// seconds, so the fallback date lies 20 minutes earlier, at 11:40:00. The period is set after the
// start because it is 0 until then.
TEST_F(EnergyScene, AnUnparsableDateGivesTheStartOfAFullRecharge) {
    StartScene();
    meter->rechargePeriodInSeconds = 60;
    EXPECT_EQ(engine::FormatInvariantDate(meter->LoadLastSpendDate("yesterday")), "01-01-2026 11:40:00");
}

TEST_F(EnergyScene, VersionsCompareByTheirFirstDifferingComponent) {
    StartScene();
    struct Case {
        std::optional<std::string> saved;
        bool older;
    };
    // Every case is compared with 1.3.0. "1.3" equals it because the missing component counts as
    // 0, and "1.10" is newer because 10 and 3 are compared as numbers, not as text. An absent,
    // empty or partly non-numeric version is expected to count as older.
    for (const Case& c : {Case{std::nullopt, true}, Case{"1.2.9", true}, Case{"1.3", false}, Case{"1.3.0", false},
                          Case{"1.3.0.1", false}, Case{"2.0", false}, Case{"1.10", false}, Case{"0.9.9", true},
                          Case{"1.x.0", true}, Case{"", true}}) {
        SCOPED_TRACE(c.saved.value_or("(absent)"));
        EXPECT_EQ(meter->NewVersion(c.saved), c.older);
    }
}

// The main menu's bar over the meter.
class EnergyBarScene : public EnergyScene {
protected:
    // The meter is started first so that the bar finds it when it wakes. The bar object stays
    // inactive while it is put together and is activated last, so that the controller wakes with
    // its slider, text, colour and action already in place.
    void SetUp() override {
        StartScene();
        ui = std::make_unique<engine::UiSystem>(host.GetRuntime());
        engine::SceneObject& fill = host.GetRuntime().CreateObject("Fill");
        fill.AddComponent<engine::RectTransform>();
        fill.AddComponent<engine::Image>();
        engine::SceneObject& barObject = host.GetRuntime().CreateObject("EnergyBar");
        barObject.SetActive(false);
        auto& slider = barObject.AddComponent<engine::Slider>();
        slider.fillRect = fill.GetComponent<engine::RectTransform>();
        // Starts away from both ends, so that a bar reading 1.0 later must have been filled.
        slider.SetValue(0.4f);
        energyText = &host.GetRuntime().CreateObject("Energy").AddComponent<engine::Text>();
        bar = &barObject.AddComponent<app::EnergyBarController>();
        bar->currentEnergy = energyText;
        bar->energyInfiniteColor = engine::Color{0.2f, 0.6f, 0.9f, 1};
        // Only index 0 has an action, which leaves a higher index such as 5 for the case of a mode
        // without one.
        bar->StartGameModeEvent = {[this] { ++started; }};
        barObject.SetActive(true);
    }

    // Declared in the derived fixture, so it is destroyed before the host whose runtime it was
    // built on.
    std::unique_ptr<engine::UiSystem> ui;
    engine::Text* energyText = nullptr;
    app::EnergyBarController* bar = nullptr;
    int started = 0;
};

TEST_F(EnergyBarScene, TheBarShowsAFullFillAndTheInfiniteSignFromItsWake) {
    // The sign is checked before any further time passes, while the fill is given 0.35 game
    // seconds. The blue of 0.9 comes from energyInfiniteColor.
    EXPECT_EQ(energyText->GetText(), "∞");
    host.RunGameSeconds(0.35);
    EXPECT_FLOAT_EQ(bar->GetEnergyBar()->GetValue(), 1.0f);
    EXPECT_FLOAT_EQ(bar->GetEnergyBar()->fillRect->GetObject().GetComponent<engine::Image>()->color.b, 0.9f);
}

// After 0.2 seconds the fill is still running and nothing has started; at 0.35 in total the mode
// has started once, despite two presses. A press after the fill has ended works again, which
// brings the count to 2.
TEST_F(EnergyBarScene, AModeButtonFillsTheBarThenStartsTheModeOncePerPress) {
    bar->GetEnergyBar()->SetValue(0);
    bar->CheckIfEnergyEnough(0);
    bar->CheckIfEnergyEnough(0);
    host.RunGameSeconds(0.2);
    EXPECT_EQ(started, 0);
    host.RunGameSeconds(0.15);
    EXPECT_EQ(started, 1) << "a second press while filling does not start the mode again";
    EXPECT_EQ(host.GetLog().Count(LogLevel::Info, "STARTED GAME"), 1);
    bar->CheckIfEnergyEnough(0);
    host.RunGameSeconds(0.35);
    EXPECT_EQ(started, 2);
    bar->CheckIfEnergyEnough(5);
    host.RunGameSeconds(0.35);
    EXPECT_EQ(started, 2) << "a mode without an action starts nothing";
}

// The meter outlives the bar, so a subscription left behind would call into a destroyed component.
// The frame after Destroy lets the destruction take effect before the events are checked.
TEST_F(EnergyBarScene, TheBarLeavesTheMeterWhenDestroyed) {
    bar->GetObject().Destroy();
    host.RunFrame();
    EXPECT_FALSE(meter->OnInfinityActivated.HasSubscribers());
    EXPECT_FALSE(meter->OnEnergyModified.HasSubscribers());
}

} // namespace
