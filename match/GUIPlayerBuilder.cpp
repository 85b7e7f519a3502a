/*
 * Assembles a token in code when the prefab is made. Build gives the root its rectangle and its
 * GUIPlayer, then adds the glow, the piece and the picture as children and stores each one's part
 * in the GUIPlayer, which works on them through those references.
 */
#include "match/GUIPlayerBuilder.h"

#include "engine/render/BoxRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "match/GUIPlayer.h"
#include "match/ImageStorage.h"

namespace match {

namespace {

constexpr const GUIPlayerLayout& L = GUIPlayerBuilder::kLayout;

engine::SceneObject& Child(engine::SceneObject& root, std::string name, float lift) {
    engine::SceneObject& child = root.GetRuntime().CreateObject(std::move(name), &root);
    // The sign is turned here, so callers give heights as positive numbers.
    child.GetTransform().SetLocalPosition({0, 0, -lift});
    return child;
}

void Build(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta(L.size);
    GUIPlayer& token = root.AddComponent<GUIPlayer>();
    ImageStorage* pictures = ImageStorage::instance();

    engine::SceneObject& glow = Child(root, "glow", L.glowLift);
    engine::QuadRenderer& ring = glow.AddComponent<engine::QuadRenderer>();
    ring.size = L.glowSize;
    ring.layer = L.glowLayer;
    ring.gridCells = 1;
    ring.material.sprite = pictures->GetImage("TokenGlow");
    token.playerGlow = glow;
    glow.SetActive(false);

    // Lifted by half its height, 8 of 16, a box centred on its object rests its base on the board.
    engine::SceneObject& piece = Child(root, "piece", L.pieceSize.z / 2);
    engine::BoxRenderer& box = piece.AddComponent<engine::BoxRenderer>();
    box.size = L.pieceSize;
    box.layer = L.pieceLayer;
    box.materials = {engine::Material{}, engine::Material{engine::Color::White(), pictures->GetImage("TokenSide")}};
    // Five faces take material 1 and the last takes material 0; GUIPlayer::Init tints by these
    // same indices, so the order of the two materials matters.
    box.sideMaterials = {1, 1, 1, 1, 1, 0};
    token.meshRenderer = box;

    // At 16 + 0.4 = 16.4 the picture lies just clear of the piece's top at 16, so the two surfaces
    // do not share a plane.
    engine::SceneObject& picture = Child(root, "picture", L.pieceSize.z + L.pictureLift);
    engine::QuadRenderer& face = picture.AddComponent<engine::QuadRenderer>();
    face.size = L.pictureSize;
    face.layer = L.pictureLayer;
    face.gridCells = 1;
    token.playerToken = face;
}

} // namespace

engine::Prefab GUIPlayerBuilder::Prefab() { return engine::Prefab{"GUIPlayer", Build}; }

} // namespace match
