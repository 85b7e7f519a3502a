/*
 * Assembles the board's world from the constants in kLayout. Build makes the table, then a scaled
 * canvas with the GUIBoard on it, and Face and Sides fill that canvas in board units. A second
 * canvas of the same size and place holds the tokens, and the camera is aimed last, with the board
 * handed to its controller. The side layouts are left empty here: GUIBoard::InitializeBoard puts
 * the tile views on them later.
 */
#include "match/GUIBoardBuilder.h"

#include <cmath>
#include <numbers>

#include "app/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "match/ImageStorage.h"
#include "match/UiParts.h"

namespace match {

namespace {

using engine::Vector2;
using engine::Vector3;
namespace palette = app::palette;
constexpr const BoardLayout& L = GUIBoardBuilder::kLayout;
constexpr const GUITileLayout& T = GUITileBuilder::kLayout;

// The image store must exist before Build runs, as its instance is used directly.
std::shared_ptr<engine::Sprite> Art(const std::string& key) { return ImageStorage::instance()->GetImage(key); }

// Turns a point about the origin, counter-clockwise for positive degrees. At -90 the point (x, y)
// becomes (y, -x), which takes a spot on the bottom side to the left side.
Vector2 Turned(Vector2 point, float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180;
    float c = std::cos(radians), s = std::sin(radians);
    return {point.x * c - point.y * s, point.x * s + point.y * c};
}

// The size is in the object's own units: world units for the unscaled table, board units for quads
// under the board canvas. A null sprite gives a plain quad in the colour, as for the table.
engine::QuadRenderer& Quad(engine::SceneObject& object, Vector2 size, int layer, int cells,
                           std::shared_ptr<engine::Sprite> sprite, engine::Color color = engine::Color::White()) {
    engine::QuadRenderer& quad = object.AddComponent<engine::QuadRenderer>();
    quad.size = size;
    quad.layer = layer;
    quad.gridCells = cells;
    quad.material = {color, std::move(sprite)};
    return quad;
}

void Table(engine::Runtime& runtime) {
    engine::SceneObject& table = runtime.CreateObject("table");
    // One unit further along the forward axis than the board, so the two don't share a plane.
    table.GetTransform().SetPosition(L.centre + Vector3{0, 0, 1});
    Quad(table, {L.tableSize, L.tableSize}, L.tableLayer, L.tableCells, nullptr, palette::kTable);
}

engine::SceneObject& WorldCanvas(engine::Runtime& runtime, const char* name, int layer, Vector2 size) {
    engine::SceneObject& object = runtime.CreateObject(name);
    object.GetTransform().SetPosition(L.centre);
    // Children can then be placed in board units: at 0.4, a tile 100 wide covers 40 world units.
    object.GetTransform().SetLocalScale({L.scale, L.scale, L.scale});
    object.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    object.AddComponent<engine::Canvas>(engine::CanvasMode::World).sortingOrder = layer;
    return object;
}

// Works from back to front, each flat picture smaller than the one before. The line-coloured
// square fills the ring, and the inner face, smaller by a tile's depth on both sides, leaves a
// band of it under the tiles.
void Face(engine::SceneObject& board, float faceSide) {
    float shadow = faceSide + L.shadowGrow;
    UiParts::Picture(UiParts::At(board, "shadow", L.shadowOffset, {shadow, shadow}), nullptr, palette::kShadow);
    UiParts::Picture(UiParts::At(board, "face", {}, {faceSide, faceSide}), nullptr, palette::kBoardFace);
    float ring = GUIBoardBuilder::RingSide();
    UiParts::Picture(UiParts::At(board, "lines", {}, {ring, ring}), nullptr, palette::kBoardLine);
    float inner = ring - 2 * T.size.y;
    UiParts::Picture(UiParts::At(board, "inside", {}, {inner, inner}), nullptr, palette::kBoardFace);
    engine::SceneObject& art = board.GetRuntime().CreateObject("art", &board);
    Quad(art, {L.centreArtSize, L.centreArtSize}, L.centreArtLayer, L.centreArtCells, Art("BoardCentre"));
    auto deck = [&](const char* name, Vector2 position, const char* key) {
        engine::SceneObject& object = board.GetRuntime().CreateObject(name, &board);
        // Set on the transform in board units from the board's centre, as the deck is a child of
        // the scaled canvas.
        object.GetTransform().SetLocalPosition({position.x, position.y, 0});
        object.GetTransform().SetLocalEulerAngles({0, 0, L.deckTurn});
        Quad(object, L.deckSize, L.deckLayer, 2, Art(key));
    };
    deck("fortune deck", L.deckFortunePosition, "DeckFortune");
    deck("destiny deck", L.deckDestinyPosition, "DeckDestiny");
}

// Places side 0 along the bottom and turns it about the board's centre for the others. With -90
// degrees a step, sides 1, 2 and 3 land on the left, top and right, in walking order.
void Sides(engine::SceneObject& board, GUIBoard& view) {
    float ring = GUIBoardBuilder::RingSide(), length = GUIBoardBuilder::SideLength();
    // A side ends at the ring's edge, where its corner stands.
    Vector2 first{ring / 2 - length / 2, -(ring / 2 - T.size.y / 2)};
    for (int side = 0; side < 4; ++side) {
        float turn = view.rotationAngle * static_cast<float>(side);
        engine::SceneObject& layout =
            UiParts::At(board, "side" + std::to_string(side), Turned(first, turn), {length, T.size.y});
        layout.GetTransform().SetLocalEulerAngles({0, 0, turn});
        // InitializeBoard puts each new tile in front of the earlier ones, so the corner is the
        // last child and stands at the right end, against the ring's edge.
        layout.AddComponent<engine::HorizontalLayoutGroup>().childAlignment = engine::TextAnchor::MiddleRight;
        view.boardSidesLayouts.emplace_back(layout);
    }
    // Added after the sides so that it lies over the tiles. Its picture is fully transparent but
    // still a raycast target, which lets it take clicks unseen.
    engine::SceneObject& blocker = UiParts::At(board, "blocker", {}, {ring, ring});
    UiParts::Picture(blocker, nullptr, engine::Color::Clear()).raycastTarget = true;
    view.tilesBloquer = blocker;
    blocker.SetActive(false);
}

TokenLayer& Tokens(engine::Runtime& runtime, float faceSide) {
    // Shares the board canvas's centre, scale and size, so the same local position means the same
    // spot on both.
    engine::SceneObject& canvas = WorldCanvas(runtime, "tokens", L.boardLayer, {faceSide, faceSide});
    TokenLayer& layer = canvas.AddComponent<TokenLayer>();
    // Plain holders: what they hold stays where it is put.
    layer.playersLayout = runtime.CreateObject("players", &canvas);
    engine::SceneObject& stands = runtime.CreateObject("stands", &canvas);
    for (int i = 0; i < L.spareLayouts; ++i) {
        engine::SceneObject& stand = runtime.CreateObject("stand" + std::to_string(i), &stands);
        stand.AddComponent<engine::RectTransform>().SetSizeDelta(L.standSize);
        engine::VerticalLayoutGroup& group = stand.AddComponent<engine::VerticalLayoutGroup>();
        group.childAlignment = engine::TextAnchor::MiddleCenter;
        // A negative spacing overlaps neighbours: four tokens have three gaps of -14 and take 42
        // units less than their heights added up.
        group.spacing = L.standSpacing;
        layer.layoutPlayerToken.emplace_back(stand);
    }
    return layer;
}

CameraController& BoardCamera(engine::Runtime& runtime, GUIBoard& board) {
    engine::SceneObject& object = runtime.CreateObject("board camera");
    float radians = L.tilt * std::numbers::pi_v<float> / 180;
    // The direction that the Euler angles below give. Both come from the same tilt and must change
    // together, or the camera no longer looks at the aim point. With a tilt of 22 and a distance
    // of 870 it stands about 326 units below that point and 807 in front of it.
    Vector3 forward{0, std::sin(radians), std::cos(radians)};
    Vector3 aim = L.centre + Vector3{L.aim.x, L.aim.y, 0} * L.scale;
    object.GetTransform().SetPosition(aim - forward * L.distance);
    object.GetTransform().SetEulerAngles({-L.tilt, 0, 0});
    object.AddComponent<engine::Camera>().fieldOfView = L.fieldOfView;
    CameraController& controller = object.AddComponent<CameraController>();
    controller.board = board;
    return controller;
}

} // namespace

// An edge of the ring has a corner at both ends, but a side layout holds just the one it starts
// with. The two lengths therefore differ by one corner width, the room left for the next side's
// corner.
float GUIBoardBuilder::RingSide() { return 2 * GUITile::cornerTileWidth + L.tilesBetweenCorners * T.size.x; }

float GUIBoardBuilder::SideLength() { return GUITile::cornerTileWidth + L.tilesBetweenCorners * T.size.x; }

BoardWorld GUIBoardBuilder::Build(engine::Runtime& runtime) {
    Table(runtime);
    float faceSide = RingSide() + 2 * L.margin;
    engine::SceneObject& board = WorldCanvas(runtime, "board", L.boardLayer, {faceSide, faceSide});
    // Must exist before Sides, which stores the layouts and the blocker in it.
    GUIBoard& view = board.AddComponent<GUIBoard>();
    view.guiTilePrefab = GUITileBuilder::Prefab();
    Face(board, faceSide);
    Sides(board, view);
    // The pointers refer to components owned by their scene objects, so they are good only while
    // those objects live.
    BoardWorld world;
    world.board = &view;
    world.tokens = &Tokens(runtime, faceSide);
    world.camera = &BoardCamera(runtime, view);
    return world;
}

} // namespace match
