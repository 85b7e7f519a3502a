#pragma once
// What a seat of the match set-up holds: a human, a computer player or
// nobody. A seat below NON_PLAYER takes part in the match.

namespace scenes {

enum class PlayerSelectState { HUMAN_PLAYER = 0, AI_PLAYER = 1, NON_PLAYER = 2 };

inline bool IsPlaying(PlayerSelectState state) { return state != PlayerSelectState::NON_PLAYER; }

} // namespace scenes
