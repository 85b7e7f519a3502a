#pragma once
// A banner of the turn order: a seat's name on its colour with its type
// icon and, once the wheel has drawn the order, its place ("1.", "2.", ...).
// The set-up builds the players from these banners.

#include "core/ColorType.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/PlayerSelectPrefab.h"

namespace scenes {

class PlayerOrderBanner : public engine::Component {
public:
    // Set when the banner is built.
    engine::Ref<engine::Image> bannerHolder;
    engine::Ref<engine::Image> playerTypeImage;
    engine::Ref<engine::Text> playerPosition;
    engine::Ref<engine::Text> PlayerName;
    ColorType colorType = ColorType::Red;
    PlayerSelectState playerType = PlayerSelectState::HUMAN_PLAYER;

    // The seat's name, colour and type; no place yet.
    void Initialize(const PlayerSelectPrefab& seat);
    // The place as "1.", "2.", ...
    void SetPosition(int position);

    std::string Name() const { return PlayerName ? PlayerName->GetText() : std::string(); }
};

} // namespace scenes
