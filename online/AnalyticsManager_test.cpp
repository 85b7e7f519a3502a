/*
 * Drives the manager through a test host and reads back both of its outputs: the SDK's events from
 * a file of JSON lines, and the in-house events from a list filled by a recording back end. The
 * fixture starts the game and lets the first session begin before it adds the recorder, so each
 * test sees what happens after that. Tests about the start itself build a new manager.
 */
#include "online/AnalyticsManager.h"

#include "app/EnergyManager.h"
#include "engine/runtime/SceneObject.h"
#include "engine/sdk/JsonLinesAnalyticsSdk.h"
#include "engine/storage/FileText.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "engine/testhost/ClassWideReset.h"
#include "engine/testhost/TestHost.h"
#include "online/Analytics.h"
#include "online/LoginManager.h"
#include "online/testing/RecordingAnalyticsType.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace online {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The facade is class-wide and would outlast a test; Init would then keep it, with the old back
// ends.
const engine::ClassWideResetRegistration resetAnalytics{"in-house analytics", [] { Analytics::Shutdown(); }};

std::string Design(const std::string& event) { return R"({"type":"design","event":")" + event + "\"}"; }

// The facade over the desktop's SDK, which writes its events into a file
// that the tests read back, in a game of three scenes.
class AnalyticsManagerTest : public ::testing::Test {
protected:
    // The first frame runs the manager's Start while the recorder is not yet in the list, so the
    // fixture's own session start does not show up in inHouse_.
    AnalyticsManagerTest() {
        engine::Runtime& runtime = host_.GetRuntime();
        for (const char* scene : {"Splash", "MainMenu", "InGame"}) runtime.AddScene(scene, [](engine::Scene&) {});
        host_.Start();
        energy_ = &runtime.CreateObject("Energy").AddComponent<app::EnergyManager>(folder_.Path(), "1.0.0");
        manager_ = &runtime.CreateObject("Analytics")
                        .AddComponent<AnalyticsManager>(AnalyticsManagerOptions{.sdk = &sdk_, .deviceId = "dev-1"});
        host_.RunFrame();
        Analytics::Get()->AnaliticsTypes.push_back(std::make_unique<RecordingAnalyticsType>(inHouse_));
    }
    // The recorder writes into inHouse_, so the facade that owns it goes before the fixture's
    // members do.
    ~AnalyticsManagerTest() override { Analytics::Shutdown(); }

    void EnterScene(const char* scene) {
        host_.GetRuntime().LoadScene(scene);
        host_.RunFrame();
        // Drops the screen event of this load, so that a test sees only what follows it.
        inHouse_.clear();
    }

    // The events written since the last call.
    std::vector<std::string> NewEvents() {
        std::vector<std::string> lines;
        std::istringstream text(engine::ReadFileText(file_, engine::kSmallFileMaxBytes).text.value_or(""));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        // Skips the lines returned earlier: with 3 seen and 5 in the file, the last 2 are fresh.
        // The min keeps the start within the range if the file holds fewer lines than were seen.
        std::vector<std::string> fresh(lines.begin() + static_cast<long>(std::min(seen_, lines.size())), lines.end());
        seen_ = lines.size();
        return fresh;
    }

    // The SDK writes the value as a decimal number, so an energy of 5 is expected as 5.0.
    std::string EnergyLeft() const {
        return R"({"type":"design","event":"EnergyLeft","value":)" + std::to_string(energy_->Energy()) + ".0}";
    }

    engine::TestHost host_;
    engine::TemporaryFolder folder_;
    const std::filesystem::path file_ = folder_.Path() / engine::JsonLinesAnalyticsSdk::kFileName;
    engine::JsonLinesAnalyticsSdk sdk_{file_};
    app::EnergyManager* energy_ = nullptr;
    AnalyticsManager* manager_ = nullptr;
    std::vector<std::string> inHouse_;
    std::size_t seen_ = 0;
};

TEST_F(AnalyticsManagerTest, TheMatchEventsOfAStartAPauseAResumeAQuitAndAnEndReachTheSdk) {
    // The first five types are valid but out of order, which shows that each number picks its own
    // name; 0 and 6 lie just outside the range.
    for (const int type : {1, 4, 3, 2, 5, 0, 6, -1}) manager_->MatchEvent(type);
    EXPECT_THAT(NewEvents(), ElementsAre(Design("Match:Start"), Design("Match:Pause"), Design("Match:Resume"),
                                         Design("Match:Quit"), Design("Match:End")))
        << "types outside 1 to 5 send nothing";
}

TEST_F(AnalyticsManagerTest, ANewMatchSendsTheEnergyResourceEvent) {
    // Empties the backlog, so that only the resource event is compared.
    NewEvents();
    manager_->StartGameEvent();
    EXPECT_THAT(NewEvents(), ElementsAre(R"({"type":"resource","flow":"sink","currency":"Energy","amount":1.0,)"
                                         R"("itemType":"Starting","itemId":"Start Game"})"));
}

TEST_F(AnalyticsManagerTest, PausingAndResumingInAMatchSendTheEnergyTheAdAndTheMatchQuit) {
    EnterScene("InGame");
    NewEvents();
    host_.GetRuntime().SetApplicationPaused(true);
    host_.GetRuntime().SetApplicationPaused(false);
    // Three events for the pause, then the same three for the resume. The in-house screens differ:
    // a fixed text when pausing, the scene's name when coming back.
    EXPECT_THAT(NewEvents(), ElementsAre(EnergyLeft(), Design("AdWatched:No"), Design("Match:Quit"), EnergyLeft(),
                                         Design("AdWatched:No"), Design("Match:Quit")));
    EXPECT_THAT(inHouse_, ElementsAre("screen Screen=Enter Background", "screen Screen=InGame"));
}

TEST_F(AnalyticsManagerTest, PausingInTheMenuSendsNoMatchQuitAndInTheSplashNoEnergy) {
    NewEvents();
    host_.GetRuntime().SetApplicationPaused(true);
    host_.GetRuntime().SetApplicationPaused(false);
    // The game is still in its first scene, the splash, so the energy is missing from both calls.
    EXPECT_THAT(NewEvents(), ElementsAre(Design("AdWatched:No"), Design("AdWatched:No")));
    EXPECT_THAT(inHouse_, ElementsAre("screen Screen=Enter Background", "screen Screen=Splash"));

    EnterScene("MainMenu");
    NewEvents();
    host_.GetRuntime().SetApplicationPaused(true);
    EXPECT_THAT(NewEvents(), ElementsAre(EnergyLeft(), Design("AdWatched:No")));
}

TEST_F(AnalyticsManagerTest, EverySceneLoadIsAScreenEventOfTheInHouseAnalytics) {
    host_.GetRuntime().LoadScene("MainMenu");
    host_.RunFrame();
    host_.GetRuntime().LoadScene("InGame");
    host_.RunFrame();
    // Each event carries the name of the scene that is active when its load is reported.
    EXPECT_THAT(inHouse_, ElementsAre("screen Screen=MainMenu", "screen Screen=InGame"));
}

TEST_F(AnalyticsManagerTest, TheStartTellsTheLoggedInUserAndStartsTheSession) {
    // The fixture's facade and manager must both go first. With the old facade, Init would do
    // nothing; with the old manager, the new one would count as a later copy and destroy itself.
    Analytics::Shutdown();
    engine::Runtime& runtime = host_.GetRuntime();
    manager_->GetObject().Destroy();
    host_.RunFrame();
    LoginManager& login = runtime.CreateObject("Login").AddComponent<LoginManager>();
    login.currentLoggedUser = User{.id = "u-3", .email = "e@x.test"};
    runtime.CreateObject("Analytics").AddComponent<AnalyticsManager>(AnalyticsManagerOptions{.sdk = &sdk_});
    // Awake has already created the facade when AddComponent returns, but Start waits for the next
    // frame. Adding the recorder in between lets it catch the user id and the session start, in
    // that order.
    Analytics::Get()->AnaliticsTypes.push_back(std::make_unique<RecordingAnalyticsType>(inHouse_));
    host_.RunFrame();
    EXPECT_THAT(inHouse_, ElementsAre("user u-3", "session start Game="));
}

TEST_F(AnalyticsManagerTest, QuittingLogsItAndEndsTheSessionWithTheDate) {
    host_.GetRuntime().Shutdown();
    EXPECT_TRUE(host_.GetLog().Contains(engine::LogLevel::Info, "CERRANDO EL JUEGO"));
    ASSERT_EQ(inHouse_.size(), 1u);
    // Date stands before Game although it is added after it, because the builder keeps its data in
    // a map ordered by key. The pattern leaves the seconds open.
    EXPECT_THAT(inHouse_[0], ::testing::MatchesRegex("session end Date=01-01-2026 12:00:[0-9][0-9] Game="));
}

TEST_F(AnalyticsManagerTest, ARegistrationWithNobodyLoggedInSendsNothing) {
    manager_->RegistrationComplete();
    EXPECT_THAT(inHouse_, IsEmpty());
    EXPECT_EQ(host_.GetLog().Count(engine::LogLevel::Error, "nobody logged in"), 1);
}

TEST_F(AnalyticsManagerTest, ASecondCopyDestroysItsOwnObjectAndTheFirstStaysTheInstance) {
    engine::SceneObject& second = host_.GetRuntime().CreateObject("Analytics again");
    second.AddComponent<AnalyticsManager>(AnalyticsManagerOptions{.sdk = &sdk_});
    host_.RunFrame();
    EXPECT_EQ(AnalyticsManager::instance(), manager_);
    EXPECT_EQ(host_.GetRuntime().FindObjectsOfType<AnalyticsManager>().size(), 1u);
    // The count includes the fixture's manager, so 1 means that the second copy did not announce
    // itself.
    EXPECT_EQ(host_.GetLog().Count(engine::LogLevel::Info, "Analytics manager instance created."), 1);
    EXPECT_EQ(host_.GetLog().Count(engine::LogLevel::Info, "There is already another instance of analytics manager."),
              1);
    // The recorder is in place by now, so a Start of the second copy would have left a session
    // start here.
    EXPECT_THAT(inHouse_, IsEmpty()) << "no second session";
}

} // namespace
} // namespace online
