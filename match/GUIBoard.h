#pragma once
// The board view: one tile view per tile of the current match's board, on
// four side layouts (side k turned rotationAngle x k degrees about the
// forward axis, each side starting at its corner), the click blocker over
// the ring, and the class-wide table from tile id to board index that the
// match screen and the dialogs place things with. It reads the match held
// by GameManager and decides no rule.
//
// World placement (GUIBoardBuilder): the board lies in a plane facing the
// camera's forward axis; pieces stand on it towards -z. Tile view i shows
// Game.board[i]; its transform's world position is the tile's centre.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector3.h"
#include "match/GUITile.h"

class Tile;

namespace match {

class GUIBoard : public engine::Component {
public:
    // ---- Set when the scene is built (GUIBoardBuilder)
    // One per board side, in board order.
    std::vector<engine::Ref<engine::SceneObject>> boardSidesLayouts;
    engine::Prefab guiTilePrefab;
    // While active it covers the ring and takes every click on it.
    engine::Ref<engine::SceneObject> tilesBloquer;
    float rotationAngle = -90;

    // Tile view i shows Game.board[i].
    std::vector<engine::Ref<GUITile>> guiTiles;
    // Tile id to board index, rebuilt by every InitializeBoard.
    static thread_local std::map<std::string, int> idPositionDictionary;

    // Builds the tile views of the current match and the id table; a click
    // on a tile view calls the action with it. Views of an earlier build go.
    void InitializeBoard(std::function<void(GUITile&)> tileButtonAction);

    // The board index of a tile (or tile id) of the current board; -1 for
    // any other.
    static int GetTilePosition(const Tile& tile);
    static int GetTilePosition(const std::string& id);
    // Throws std::out_of_range for a tile or index not on the board.
    GUITile& GetGuiTile(const Tile& tile) const;
    GUITile& GetGuiTile(int index) const;
    engine::Transform& GetTileTransformPosition(const Tile& tile) const;
    int GetTileCount() const { return static_cast<int>(guiTiles.size()); }

    // Where a tile's centre is, in the world and in pixels of the camera's
    // viewport (y down; no value when behind the camera).
    engine::Vector3 GetTileWorldPosition(int index) const;
    std::optional<engine::Vector2> GetTileScreenPosition(int index, const engine::Camera& camera) const;

    // Shows the blocker when asked, and always while a computer player is on turn.
    void BlockBoard(bool block);
    // Switches the side layouts' arranging off: the tile views keep where
    // they stand (the match screen's start-up does this once the layout has
    // settled, at the end of the first frame).
    void FreezeLayout();
};

} // namespace match
