#pragma once
// The card that congratulates a human player on a purchase: the tile's name
// and price in its colour, a continue button that closes it and an
// administer button. Each button acts once per showing.

#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/PopUp.h"

class Tile;

namespace popups {

class BuyTilePopUp : public PopUp {
public:
    engine::Ref<engine::Image> tileBanner;
    engine::Ref<engine::Image> tileIconBoard;
    engine::Ref<engine::Text> tileName;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> admin;
    engine::Ref<engine::Text> tilePrice;
    engine::Ref<engine::Text> congratulations;
    engine::Color companyColor{0.53333336f, 0.5019608f, 0.49019608f, 1};

    // Shows the card for the tile in `color` (the tile view's own colour).
    void OpenFor(const Tile& tile, engine::Color color);
    // Fades out, then closes.
    void CloseCard();
    void SetContinueButtonBehaviour(Action press);
    void SetAdminButtonBehaviour(Action press);

private:
    // Both buttons are disarmed by the first press of either.
    void Arm(engine::Button& button, Action press);
    void Disarm();
};

} // namespace popups
