/*
 * Drives the match scene frame by frame inside a test, with a match of known seats and seed
 * already in place. The constructor registers the scenes and listeners, and Open then starts the
 * host, builds the services, holds the match and loads the scene, so Screen and GetGame are usable
 * only after it. RunUntil advances the frames and consults Failure, which merges what the
 * invariant checker and the screen report, so a broken rule ends the wait early.
 */
#include "scenes/testing/MatchScreenHost.h"

#include "app/GameManager.h"
#include "app/ShippedDocuments.h"
#include "core/Game.h"
#include "core/GameConfig.h"
#include "core/IAPlayer.h"
#include "core/Player.h"
#include "core/SeededRandom.h"
#include "engine/testhost/ClassWideReset.h"
#include "engine/ui/Canvas.h"
#include "popups/PopUpManager.h"
#include "scenes/InGameSceneBuilder.h"
#include "scenes/ServiceObjects.h"

#include <filesystem>

namespace scenes {
namespace {

// These three are class-wide state that outlives a single host. Leftover subscribers, a stale
// pop-up instance or a set auction flag would otherwise carry over into the next match run in the
// same process.
const engine::ClassWideResetRegistration resetMatchScreen{"match screen", [] {
                                                              Game::UnSuscribeEventFromGame();
                                                              popups::PopUpManager::ResetInstance();
                                                              match::GameViewController::isPlayerAuction = false;
                                                          }};

constexpr const char* kSeatNames[] = {"Rojo", "Amarillo", "Verde", "Gris"};
constexpr const char* kBootScene = "Boot";

} // namespace

nlohmann::ordered_json MatchScreenHost::ShippedRules() {
    return app::ShippedDocuments::Default().Load(app::ShippedDocuments::kRules);
}

MatchScreenHost::MatchScreenHost(MatchScreenOptions options)
    : host({.randomSeed = options.seed}), surface(engine::RenderSurface::CreateHeadless(options.width, options.height)),
      options_(std::move(options)), reports_(options_.seed) {
    ui.AttachSurface(surface.get());
    context.audio = &audio;
    context.dataFolder = data.Path();
    context.language = app::Language::Spanish;
    const float scale =
        engine::ScreenFit::For(static_cast<float>(options_.width), static_cast<float>(options_.height)).scale;
    context.pixelsPerUnit = [scale] { return scale; };
    engine::Runtime& runtime = host.GetRuntime();
    runtime.AddScene(kBootScene, [](engine::Scene&) {});
    runtime.AddScene(std::string(InGameSceneBuilder::kSceneName),
                     [this](engine::Scene& scene) { InGameSceneBuilder::Build(scene, context); });
    runtime.AddScene(std::string(GameManager::SCENE_MAINMENU_KEY), [](engine::Scene&) {});
    // Watched from the scene's build on, before the screen starts the match.
    sceneLoaded_ = runtime.SceneLoaded().Connect([this](engine::Scene& scene) {
        if (scene.GetName() != InGameSceneBuilder::kSceneName) return;
        // The checker is created in HoldMatch, before the screen exists, so it listens to reports_
        // instead. Passing the screen's event on through reports_ lets it account for cash changes
        // that no match event carries.
        forwarded_ = Screen().onUnreportedCashChange.Connect(
            [this](Player& player, std::int32_t delta) { reports_.onUnreportedCashChange.Raise(player, delta); });
    });
    // Reads screen_ directly instead of calling Screen(), which would dereference an empty
    // reference if the stall came before the scene was built.
    stallReporter_ = host.AddStallReporter([this](engine::StallReport& report) {
        if (screen_)
            for (const std::string& line : screen_->Describe()) report.Add("match screen", line);
        if (!Failure().empty()) report.Add("failure", Failure());
    });
}

// The stall callback reads screen_ and checker_ through this, and screen_ is destroyed before the
// connection, so the connection is dropped first, while both still exist.
MatchScreenHost::~MatchScreenHost() {
    stallReporter_.Reset();
    ui.AttachSurface(nullptr);
}

void MatchScreenHost::Open() {
    host.Start();
    ServiceObjects::Build(host.GetRuntime(), context);
    // HoldMatch dereferences GameManager::instance(), so the services are built and given a frame
    // before it is called.
    host.RunFrame();
    HoldMatch();
    // The scene is built after this frame, and starts in the next.
    host.GetRuntime().LoadScene(InGameSceneBuilder::kSceneName);
    host.RunFrames(2);
    endGame_ = host.GetRuntime().FindObjectOfType<popups::EndGamePopUp>(true);
}

// Chooses the match by priority: a saved document wins over seats, and with neither the method
// returns early, leaving the manager's match untouched and no checker. The seed goes to the
// match's random source in both of the other cases, so equal options give the same sequence of
// random numbers.
void MatchScreenHost::HoldMatch() {
    GameManager& manager = *GameManager::instance();
    auto random = std::make_unique<SeededRandom>(options_.seed);
    if (options_.saved) {
        manager.game = std::make_unique<Game>(*options_.saved, manager, std::move(random));
        manager.isSavedGame = true;
    } else if (!options_.seats.empty()) {
        GameConfig rules(options_.rules.value_or(ShippedRules()));
        Game::Players players;
        // The seat index serves as both name index and colour, so the third seat gets "Verde" and
        // colour 2. There are four names, hence at most four seats.
        for (std::size_t seat = 0; seat < options_.seats.size(); ++seat) {
            const auto color = static_cast<std::int32_t>(seat);
            if (options_.seats[seat] == Seat::Computer)
                players.push_back(std::make_unique<IAPlayer>(kSeatNames[seat], rules.GetInitialAmountOfCash(), color));
            else
                players.push_back(std::make_unique<Player>(kSeatNames[seat], rules.GetInitialAmountOfCash(), color));
        }
        manager.game = std::make_unique<Game>(
            std::move(players), options_.board.value_or(app::ShippedDocuments::Default().Load(app::ShippedDocuments::kBoard)),
            rules, manager, std::move(random));
        manager.isSavedGame = false;
    } else {
        return;
    }
    // Has to follow the assignment of manager.game, since the checker is bound to that very match
    // object.
    if (options_.checkInvariants) checker_ = std::make_unique<InvariantChecker>(*manager.game, reports_);
}

// Looks the controller up once and keeps the reference. It needs the match scene to be built,
// because the result is dereferenced without a test.
match::GameViewController& MatchScreenHost::Screen() {
    // Found as soon as the scene is built (its handlers may be watched while it starts).
    if (!screen_) screen_ = host.GetRuntime().FindObjectOfType<match::GameViewController>();
    return *screen_;
}

Game& MatchScreenHost::GetGame() const { return *GameManager::instance()->game; }

// False before Open as well, while the dialog has not been looked up yet.
bool MatchScreenHost::EndOfMatchShown() { return endGame_ && endGame_->GetObject().IsActiveInHierarchy(); }

// A broken invariant takes precedence over a protocol fault when both are present. Uses screen_ as
// it stands, so it can be called before the scene exists.
std::string MatchScreenHost::Failure() {
    if (checker_ && checker_->Failed()) return checker_->Failure();
    if (screen_ && !screen_->Failure().empty()) return "protocol fault: " + screen_->Failure();
    return {};
}

testing::AssertionResult MatchScreenHost::RunUntil(const std::function<bool()>& condition, double maxGameSeconds) {
    // Failure is tested ahead of the condition, so the condition is not evaluated on a match
    // already known to be broken.
    testing::AssertionResult result = host.RunUntil([&] { return !Failure().empty() || condition(); }, maxGameSeconds);
    if (!result) return result;
    // The wait also succeeds when it was a failure that stopped it, so that success is turned into
    // an assertion failure here. This holds even if the condition came true in the same frame.
    if (!Failure().empty()) return testing::AssertionFailure() << Failure() << "\n" << host.DescribeStall();
    return result;
}

engine::Screenshot MatchScreenHost::Shoot(const std::string& name) {
    // Draws first, so that the saved picture shows the current state and not the last frame drawn.
    ui.RenderNow();
    std::filesystem::create_directories(RONDA_MATCH_SCREEN_SHOTS_DIR);
    const std::string path = std::string(RONDA_MATCH_SCREEN_SHOTS_DIR) + "/" + name + ".png";
    EXPECT_TRUE(surface->SavePng(path));
    return *engine::Screenshot::Load(path);
}

// Uses the same fit as the scale given to the scene context, so canvas points and drawn content
// agree for any window size in the options.
engine::Vector2 MatchScreenHost::PixelOf(engine::Vector2 canvasPoint) const {
    return engine::ScreenFit::For(static_cast<float>(options_.width), static_cast<float>(options_.height))
        .ToWindow(canvasPoint);
}

} // namespace scenes
