/*
 * Turns the finished set-up into a running match. StartGame passes a one-time gate, reports to
 * analytics if it exists and starts a routine that plays the start animation, waits and sounds the
 * effect. BuildMatch then turns the banners, in drawn order, into players and hands them to the
 * application object with the board and rules. The scene change comes last, since the match scene
 * takes its match from that object.
 */
#include "scenes/SelectionMenuController.h"

#include "app/GameManager.h"
#include "core/IAPlayer.h"
#include "core/Player.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"
#include "online/AnalyticsManager.h"
#include "scenes/SpecialSeatNames.h"
#include "scenes/Sound.h"

#include <memory>

namespace scenes {
namespace {

// The analytics' "Match:Start".
constexpr int kMatchStart = 1;

} // namespace

void SelectionMenuController::StartGame() {
    // The disabled button stops a second press, and this flag also stops a direct second call,
    // which would otherwise start a second routine and build the match twice.
    if (starting_) return;
    starting_ = true;
    if (roulettePanel && roulettePanel->startButton) roulettePanel->startButton->SetInteractable(false);
    if (online::AnalyticsManager* analytics = online::AnalyticsManager::instance()) {
        analytics->StartGameEvent();
        analytics->MatchEvent(kMatchStart);
    }
    StartRoutine(StartSequence());
}

engine::Routine SelectionMenuController::StartSequence() {
    if (roulettePanelAnim) roulettePanelAnim->SetTrigger("start_game");
    co_await engine::WaitSeconds(kStartDelay);
    ForcePlaySfx("Play");
    BuildMatch();
}

// The players in the drawn order, each with the cash of its name and kind.
void SelectionMenuController::BuildMatch() {
    GameManager* manager = GameManager::instance();
    if (!manager || !roulettePanel) return;
    nlohmann::ordered_json board = documents_.Load(app::ShippedDocuments::kBoard);
    // A configuration that is already present is kept, so rules switched on the panel reach the
    // match.
    if (!gameConfig) gameConfig = GameConfig(documents_.Load(app::ShippedDocuments::kRules));
    const std::int32_t initialCash = gameConfig->GetInitialAmountOfCash();
    Game::Players players;
    for (const engine::Ref<PlayerOrderBanner>& banner : roulettePanel->GetPlayersInOrder()) {
        if (!banner) continue;
        const std::int32_t cash = SpecialSeatNames::StartingCash(banner->Name(), banner->playerType, initialCash);
        const auto color = static_cast<std::int32_t>(banner->colorType);
        if (banner->playerType == PlayerSelectState::AI_PLAYER)
            players.push_back(std::make_unique<IAPlayer>(banner->Name(), cash, color));
        else
            players.push_back(std::make_unique<Player>(banner->Name(), cash, color));
    }
    // The application object notes the start time of the new match.
    manager->SetGame(std::move(players), std::move(board), *gameConfig);
    if (manager->game) manager->LoadScene(GameManager::SCENE_GAME_KEY);
    // The old duration is dropped even when no match was made.
    engine::Preferences::Current().DeleteKey(GameManager::MATCH_DURATION);
}

} // namespace scenes
