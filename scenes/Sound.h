#pragma once
// Plays an effect of the sound manager from its start (every sound of the
// menus restarts when it already plays); nothing without a sound manager.

#include <string_view>

namespace scenes {

void ForcePlaySfx(std::string_view name);

} // namespace scenes
