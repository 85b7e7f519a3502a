#pragma once
// The player panel template on the screen canvas, placed from the table
// below (canvas units at the portrait reference, from the canvas centre):
// the top banner with the four seat banners (the first, wider one for the
// player on turn with his name), the turn buttons along the bottom (options,
// trade, administer, and the roll or pass button, with the bail button over
// it), the wipe in a seat's colour before the players' sheet, the counting
// cash and the coins' layer with its ten coins. The buttons call the panel's
// match screen (TurnButtons) when pressed.

#include "app/GamePictures.h"
#include "app/WidgetFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Vector2.h"
#include "match/InGamePlayerGUI.h"

namespace match {

struct PlayerPanelLayout {
    int slots = 4;
    engine::Vector2 topBannerAt{0, 786};
    engine::Vector2 topBannerSize{1032, 300};
    // Inside the top banner, from its centre: the player on turn across the
    // top, the others side by side under him.
    engine::Vector2 firstSlotAt{0, 70};
    engine::Vector2 firstSlotSize{1000, 136};
    float otherSlotsY = -76;
    engine::Vector2 otherSlotSize{322, 116};
    float slotSpacing = 17;
    // Inside a seat banner, from its centre.
    engine::Vector2 nameAt{-220, 0};
    engine::Vector2 nameSize{480, 64};
    engine::Vector2 firstCashAt{200, 0};
    engine::Vector2 firstCashSize{440, 64};
    engine::Vector2 otherCashAt{0, 0};
    // A badge on the banner's top-right corner, above the cash's line.
    float jailIconSide = 52;
    engine::Vector2 jailIconFromCorner{-16, -8};
    // The turn buttons' row along the bottom, and the bail button over the roll.
    float buttonsY = -868;
    float optionsX = -448;
    float tradeX = -246;
    float adminX = -2;
    float turnX = 324;
    float sideButtonWidth = 220;
    float turnButtonWidth = 384;
    float jailY = -708;
    float optionsIconShare = 0.5f;
    // Coins.
    int coins = 10;
    float coinSide = 64;
    float coinPopSeconds = 0.25f;
    float coinPopFrom = 0.4f;
    float coinPopOver = 1.15f;
    float coinWobble = 70;
    float maskSeconds = 0.3f;
    float maskOpacity = 0.92f;
};

class InGamePlayerGUIBuilder {
public:
    static constexpr PlayerPanelLayout kLayout{};

    // Makes the panel under the screen canvas, with the scene's number
    // animator and coin layer; the panel's match screen is set later.
    static InGamePlayerGUI& Build(engine::Runtime& runtime, engine::SceneObject& canvas, app::WidgetFactory& widgets,
                                  app::GamePictures& pictures);
};

} // namespace match
