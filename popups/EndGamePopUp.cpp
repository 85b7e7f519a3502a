/*
 * Shows a finished match in two steps: the winner when the dialog opens, then the ranking once the
 * length of the animation state playing at that moment has passed. Both steps read the same game
 * by reference, so it must stay alive until the ranking is filled. Leaving for the main menu is a
 * separate step, run by the button.
 */
#include "popups/EndGamePopUp.h"

#include "app/AudioManager.h"
#include "app/GameManager.h"
#include "core/Game.h"
#include "core/Player.h"
#include "engine/log/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Animator.h"

#include <string>

namespace popups {
namespace {

engine::Color ColorOf(const Player& player) {
    const RgbaColor color = player.GetPlayerColor();
    return engine::Color(color.r, color.g, color.b, color.a);
}

} // namespace

void EndGamePopUp::Init(Game& game) {
    if (matchEndReport) matchEndReport();
    Open([this, &game] {
        if (app::AudioManager* audio = app::AudioManager::instance()) audio->PlaySfx("VictoryWave");
        // Rows start hidden and FillRanking shows only the slots it reaches: with two losers, the
        // third row stays hidden.
        for (const engine::Ref<engine::Image>& banner : bannerHolder)
            if (banner) banner->GetObject().SetActive(false);
        for (const auto& player : game.GetPlayers()) {
            // The first player who has not lost is taken as the winner, and the loop stops there.
            if (player->HasLost()) continue;
            if (winnerName) winnerName->SetText(player->GetName());
            if (winnerBanner) winnerBanner->color = ColorOf(*player);
            if (carWinnerColor) carWinnerColor->color = ColorOf(*player);
            break;
        }
        const engine::Animator* animator = GetObject().GetComponent<engine::Animator>();
        const float wait = animator != nullptr ? animator->GetCurrentStateInfo().length : 0;
        Invoke("FillRanking", wait, [this, &game] { FillRanking(game); });
        engine::PreferenceStore& preferences = engine::Preferences::Current();
        if (preferences.HasKey(GameManager::SAVED_GAME_KEY)) preferences.DeleteKey(GameManager::SAVED_GAME_KEY);
    });
}

void EndGamePopUp::FillRanking(const Game& game) {
    const std::vector<Player*>& lost = game.GetLostPlayers();
    // The first to lose stands last.
    int slot = static_cast<int>(lost.size()) - 1;
    for (const Player* player : lost) {
        // With three losers in the order A, B, C, the slots are 2, 1, 0 and the ranks read 4., 3.
        // and 2. A slot beyond the rows is skipped but still counted down.
        const auto at = static_cast<std::size_t>(slot--);
        if (at >= bannerHolder.size()) continue;
        if (bannerHolder[at]) {
            bannerHolder[at]->GetObject().SetActive(true);
            bannerHolder[at]->color = ColorOf(*player);
        }
        if (at < playerPosition.size() && playerPosition[at]) playerPosition[at]->SetText(std::to_string(at + 2) + ".");
        if (at < PlayerName.size() && PlayerName[at]) PlayerName[at]->SetText(player->GetName());
    }
    Game::UnSuscribeEventFromGame();
}

void EndGamePopUp::GoToMainMenu() {
    engine::PreferenceStore& preferences = engine::Preferences::Current();
    engine::Log::Info(
        "Aqui se debe enviar un evento de analiticas informando que el juego finalizo y cuanto duro este.");
    // The stored duration is dropped even when there is no manager to load the scene.
    preferences.DeleteKey(GameManager::MATCH_DURATION);
    if (GameManager* manager = GameManager::instance()) manager->LoadScene(GameManager::SCENE_MAINMENU_KEY);
}

} // namespace popups
