#pragma once
// One on/off toggle of the options dialog: the music, the sound effects or
// the fast animation. Pressing it plays the tick, switches its option at once
// and flips the off look shown over the button; the options dialog sets the
// look when it opens and reads it when it saves.

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

namespace app {

enum class SwapTypes { BGM = 0, SFX = 1, Anim = 2 };

class SpriteSwap : public engine::Component {
public:
    // The off look, shown over the button while the option is off.
    engine::Ref<engine::Image> offSprite;
    SwapTypes swapTypes = SwapTypes::BGM;

    // Bound to the toggle's button: switches the option to the other state.
    void ChangeSprite();
    // Shows the on or the off look; changes no setting.
    void SetSprite(bool isOn);
    // The off look is not showing.
    bool IsOn() const;

private:
    void Apply(bool on);
};

} // namespace app
