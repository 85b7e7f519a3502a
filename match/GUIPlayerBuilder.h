#pragma once
// The token template: a rectangle the token layouts stand side by side, the
// glow ring lying on the board, the piece (a low block whose sides show the
// seat colour) and the token picture on top of it. Placed from the table
// below, in board units; pieces stand towards -z, off the board.

#include <array>

#include "engine/runtime/Prefab.h"
#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector3.h"

namespace match {

struct GUIPlayerLayout {
    engine::Vector2 size{44, 44};
    engine::Vector2 glowSize{84, 84};
    float glowLift = 0.3f;
    engine::Vector3 pieceSize{40, 40, 16};
    engine::Vector2 pictureSize{38, 38};
    float pictureLift = 0.4f;
    // World layers: the glow over the board and its decks, then the pieces,
    // then their pictures.
    int glowLayer = 3;
    int pieceLayer = 4;
    int pictureLayer = 5;
};

class GUIPlayerBuilder {
public:
    static constexpr GUIPlayerLayout kLayout{};
    // The token pictures' keys in the image store, in seat-colour order
    // (red, yellow, green, gray).
    static constexpr std::array<const char*, 4> kTokenPictures{"TokenRed", "TokenYellow", "TokenGreen", "TokenGray"};

    // Takes its pictures from the image store when a token is made.
    static engine::Prefab Prefab();
};

} // namespace match
