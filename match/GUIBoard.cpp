/*
 * Builds a view for each tile of the match GameManager holds, and finds tiles by id, index or
 * position. InitializeBoard comes first, once the side layouts are set: it fills guiTiles, kept
 * per board, and the id table, shared by the boards of a thread. A lookup by tile goes through the
 * table to an index and from there to a view, so both must describe the same board.
 */
#include "match/GUIBoard.h"

#include <algorithm>
#include <stdexcept>

#include "app/GameManager.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/Tile.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/LayoutGroup.h"

namespace match {

// Each thread has its own table, so an id looked up on a thread that built no board gives -1.
thread_local std::map<std::string, int> GUIBoard::idPositionDictionary;

namespace {

Game* CurrentGame() {
    GameManager* manager = GameManager::instance();
    return manager ? manager->game.get() : nullptr;
}

} // namespace

void GUIBoard::InitializeBoard(std::function<void(GUITile&)> tileButtonAction) {
    idPositionDictionary = {};
    for (const engine::Ref<GUITile>& old : guiTiles)
        if (old) old->GetObject().Destroy();
    guiTiles.clear();
    // The old views and ids are gone by now, so without a match the board is left empty.
    Game* game = CurrentGame();
    if (!game) return;

    int side = -1;
    const int lastSide = static_cast<int>(boardSidesLayouts.size()) - 1;
    for (const std::unique_ptr<Tile>& tile : game->GetBoard()) {
        // Starting from -1, the first corner opens side 0. With corners at 0, 10, 20 and 30, tile
        // 12 comes after two corners and goes on side 1.
        if (GUITile::corners.contains(tile->GetId())) ++side;
        engine::SceneObject& layout = *boardSidesLayouts[std::clamp(side, 0, lastSide)];
        engine::SceneObject& view = GetRuntime().Instantiate(guiTilePrefab, &layout);
        // First child: a side holds its tile views in reverse board order.
        view.SetAsFirstSibling();
        view.GetTransform().SetLocalScale(engine::Vector3::One());
        GUITile& guiTile = *view.GetComponent<GUITile>();
        guiTile.SetGUITile(*tile);
        guiTile.tileButton->onClick.AddListener([&guiTile, tileButtonAction] {
            if (tileButtonAction) tileButtonAction(guiTile);
        });
        guiTiles.emplace_back(guiTile);
    }
    int index = 0;
    // For a repeated id emplace keeps the first index, while the count still moves on for the
    // tiles after it.
    for (const std::unique_ptr<Tile>& tile : game->GetBoard()) idPositionDictionary.emplace(tile->GetId(), index++);
    // Settled at once, so tile positions are right before the next frame.
    if (engine::Canvas* canvas = GetObject().GetComponent<engine::Canvas>()) engine::CanvasLayout::Update(*canvas);
}

int GUIBoard::GetTilePosition(const Tile& tile) { return GetTilePosition(tile.GetId()); }

int GUIBoard::GetTilePosition(const std::string& id) {
    auto found = idPositionDictionary.find(id);
    // GetGuiTile(const Tile&) passes this -1 on to the index overload, whose range check throws.
    return found == idPositionDictionary.end() ? -1 : found->second;
}

GUITile& GUIBoard::GetGuiTile(const Tile& tile) const { return GetGuiTile(GetTilePosition(tile)); }

GUITile& GUIBoard::GetGuiTile(int index) const {
    if (index < 0 || index >= GetTileCount()) throw std::out_of_range("no tile view " + std::to_string(index));
    return *guiTiles[static_cast<std::size_t>(index)];
}

engine::Transform& GUIBoard::GetTileTransformPosition(const Tile& tile) const {
    return GetGuiTile(tile).GetObject().GetTransform();
}

engine::Vector3 GUIBoard::GetTileWorldPosition(int index) const {
    return GetGuiTile(index).GetObject().GetTransform().GetPosition();
}

std::optional<engine::Vector2> GUIBoard::GetTileScreenPosition(int index, const engine::Camera& camera) const {
    std::optional<engine::Vector3> pixel = camera.WorldToScreenPoint(GetTileWorldPosition(index));
    if (!pixel) return std::nullopt;
    return engine::Vector2{pixel->x, pixel->y};
}

void GUIBoard::BlockBoard(bool block) {
    Game* game = CurrentGame();
    // The player on turn is asked for only once there are players.
    bool computerOnTurn = game && !game->GetPlayers().empty() && game->GetActualPlayer().IsIA();
    tilesBloquer->SetActive(block || computerOnTurn);
}

void GUIBoard::FreezeLayout() {
    for (const engine::Ref<engine::SceneObject>& side : boardSidesLayouts)
        if (engine::LayoutGroup* group = side->GetComponent<engine::LayoutGroup>()) group->SetEnabled(false);
}

} // namespace match
