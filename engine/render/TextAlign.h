#pragma once
// Horizontal placement of text lines inside their block.

namespace engine {

enum class TextAlign { Left, Center, Right };

} // namespace engine
