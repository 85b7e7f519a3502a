/*
 * Copies a seat's name, colour, type and icon into the banner once, so later changes to the seat
 * do not reach it.
 */
#include "scenes/PlayerOrderBanner.h"

#include <string>

namespace scenes {

void PlayerOrderBanner::Initialize(const PlayerSelectPrefab& seat) {
    if (PlayerName) PlayerName->SetText(seat.Name());
    if (bannerHolder) bannerHolder->color = seat.color;
    if (playerPosition) playerPosition->SetText("");
    colorType = seat.colorType;
    // Every state but AI_PLAYER takes the human picture, NON_PLAYER included.
    const engine::Ref<engine::Image>& icon =
        seat.state == PlayerSelectState::AI_PLAYER ? seat.aiPlayerImage : seat.humanPlayerImage;
    if (playerTypeImage && icon) playerTypeImage->sprite = icon->sprite;
    playerType = seat.state;
}

void PlayerOrderBanner::SetPosition(int position) {
    if (playerPosition) playerPosition->SetText(std::to_string(position) + ".");
}

} // namespace scenes
