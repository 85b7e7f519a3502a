/*
 * Lets a tap click only while the button accepts the pointer.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Tap() {
    if (!AcceptsPointer()) return false;
    Click();
    return true;
}

} // namespace engine
