#pragma once
// The game's colours, in one place: every scene and dialog takes its colours
// from here.

#include "engine/runtime/Color.h"

#include <array>

namespace app::palette {

using engine::Color;

// Seat colours, in seat-colour order (red, yellow, green, gray).
inline constexpr std::array<Color, 4> kSeats{Color::FromBytes(230, 107, 76), Color::FromBytes(227, 183, 32),
                                             Color::FromBytes(90, 185, 161), Color::FromBytes(136, 128, 125)};
// The eight street bands of the board, then the companies'.
inline constexpr std::array<Color, 8> kStreetBands{Color::FromBytes(127, 185, 67), Color::FromBytes(222, 56, 62),
                                                   Color::FromBytes(0, 141, 194),  Color::FromBytes(216, 70, 155),
                                                   Color::FromBytes(98, 41, 142),  Color::FromBytes(25, 130, 44),
                                                   Color::FromBytes(224, 120, 1),  Color::FromBytes(217, 185, 0)};
inline constexpr Color kCompanies = Color::FromBytes(136, 128, 125);

// Neutrals.
inline constexpr Color kTable = Color::FromBytes(22, 64, 52);
inline constexpr Color kPanel = Color::FromBytes(250, 246, 236);
inline constexpr Color kPanelBorder = Color::FromBytes(214, 204, 184);
inline constexpr Color kInk = Color::FromBytes(33, 37, 41);
inline constexpr Color kInkSoft = Color::FromBytes(96, 100, 106);
inline constexpr Color kDisabled = Color::FromBytes(158, 158, 158);
inline constexpr Color kDisabledText = Color::FromBytes(230, 230, 230);
inline constexpr Color kBackdrop = Color::FromBytes(0, 0, 0, 153);
inline constexpr Color kShadow = Color::FromBytes(0, 0, 0, 64);

// Feedback.
inline constexpr Color kPositive = Color::FromBytes(89, 188, 160);
inline constexpr Color kNegative = Color::FromBytes(216, 37, 58);
inline constexpr Color kHighlight = Color::FromBytes(249, 249, 3);

// Buttons: the main action filled, pressed darker; secondary ones outlined.
inline constexpr Color kPrimary = Color::FromBytes(22, 110, 88);
inline constexpr Color kPrimaryPressed = Color::FromBytes(14, 78, 62);
inline constexpr Color kOnPrimary = Color::FromBytes(255, 255, 255);

// The energy bar's fill and lightning.
inline constexpr Color kEnergy = Color::FromBytes(249, 200, 14);

// The board: its face, the lines between its tiles, the tiles' face and the
// veil over a mortgaged tile.
inline constexpr Color kBoardFace = Color::FromBytes(232, 224, 200);
inline constexpr Color kBoardLine = Color::FromBytes(46, 58, 52);
inline constexpr Color kTileFace = Color::FromBytes(252, 249, 241);
inline constexpr Color kMortgageVeil = Color::FromBytes(33, 37, 41, 165);

// The dice: their white body (the faces' pictures carry the pips).
inline constexpr Color kDie = Color::FromBytes(250, 250, 246);

} // namespace app::palette
