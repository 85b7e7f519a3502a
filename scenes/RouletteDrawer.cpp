/*
 * Repaints an already built face in place: each seat's colour and type icon go into the images at
 * the seat's own index, and images beyond the last seat keep what they had.
 */
#include "scenes/RouletteDrawer.h"

#include "engine/runtime/SceneObject.h"

#include <algorithm>

namespace scenes {

void RouletteDrawer::DrawRoulette(const std::vector<PlayerSelectPrefab*>& players) {
    GetObject().SetActive(true);
    // The shortest list bounds the loop: 4 players on a face of 3 segments fill only 3.
    const std::size_t drawn = std::min({players.size(), playersHolderImage.size(), playersTypeImages.size()});
    for (std::size_t i = 0; i < drawn; ++i) {
        const PlayerSelectPrefab& player = *players[i];
        if (playersHolderImage[i]) playersHolderImage[i]->color = player.color;
        const engine::Ref<engine::Image>& icon =
            player.state != PlayerSelectState::HUMAN_PLAYER ? player.aiPlayerImage : player.humanPlayerImage;
        if (playersTypeImages[i] && icon) playersTypeImages[i]->sprite = icon->sprite;
    }
}

} // namespace scenes
