#pragma once
// The common sizes of the interface at the portrait reference canvas, and
// the motion timings the scenes share.

namespace app::sizes {

// The reference canvas every scene is laid out for.
inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;

// Type.
inline constexpr int kTitle = 64;
inline constexpr int kHeading = 48;
inline constexpr int kBody = 40;
inline constexpr int kSmall = 30;
inline constexpr int kBoardNumber = 26;
inline constexpr int kSmallest = 24;

// Shapes.
inline constexpr float kCornerRadius = 24;
inline constexpr float kBorder = 3;
inline constexpr float kShadowOffset = 8;
inline constexpr float kTouchTarget = 120;
inline constexpr float kButtonHeight = 136;
// The darker edge under a button's face.
inline constexpr float kButtonLip = 6;
// The side of a round option toggle.
inline constexpr float kToggle = 160;
inline constexpr float kMargin = 48;
inline constexpr float kSpacing = 24;

// Motion, in seconds.
inline constexpr float kPanelIn = 0.25f;
inline constexpr float kPanelOut = 0.2f;

// Type on the board, in board units (at rest the board shows about 0.9 pixel
// per unit at the reference size; the camera's moves to a tile enlarge it).
inline constexpr int kTileName = 16;
inline constexpr int kTilePrice = 17;

} // namespace app::sizes
