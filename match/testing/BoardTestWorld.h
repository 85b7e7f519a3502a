#pragma once
// Test helper: the match screen's world headless through the real runtime:
// GameManager holding a match of the shipped board and rules, the effect
// manager, the picture catalogue from the assets, the board built for the
// match with one token per seat on its tile, and the board camera at its
// starting pose. Shoot draws the frame with the real renderer into a
// headless surface and writes it under the build tree.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlSession.h"
#include "engine/testhost/TestHost.h"
#include "engine/ui/UiSystem.h"
#include "match/GUIBoardBuilder.h"
#include "match/GUIPlayer.h"

namespace match {

struct BoardTestOptions {
    // Seats in turn order, from the seat colours red, yellow, green, gray.
    int seats = 4;
    // Seats played by computer players.
    std::vector<int> computerSeats = {};
    // The viewport the camera frames, in pixels.
    int width = 1080;
    int height = 1920;
    // Where the pictures come from; the shipped assets when empty.
    std::filesystem::path assets = {};
};

class BoardTestWorld {
public:
    explicit BoardTestWorld(BoardTestOptions options = {});
    ~BoardTestWorld();

    Game& GetGame() const;
    GUIBoard& Board() const { return *world.board; }
    CameraController& Camera() const { return *world.camera; }
    // The tile view of a board index.
    GUITile& Tile(int index) const { return world.board->GetGuiTile(index); }

    // Draws the current frame and writes it as <name>.png under the build tree.
    engine::Screenshot Shoot(const std::string& name);
    // The window pixel of a world point through the board camera.
    engine::Vector2 PixelOf(engine::Vector3 world);
    // Presses and releases the pointer at the window pixel, in the next frame.
    void TapAt(engine::Vector2 pixel);

    // Receives every tile view clicked.
    std::function<void(GUITile&)> onTileClick;

    engine::SdlSession sdl;
    engine::TestHost host;
    std::unique_ptr<engine::RenderSurface> surface;
    std::unique_ptr<engine::UiSystem> ui;
    BoardWorld world;
    std::vector<GUIPlayer*> tokens;
};

} // namespace match
