/*
 * Assembles one tile view under a root object and stores references to its parts in the root's
 * GUITile, which later draws through them. Sizes and positions come from the kLayout table, and
 * positions are measured from the tile's centre. Parts that depend on the match, such as
 * buildings, owner marker, mortgage veil, build buttons and move layer, are made inactive and wait
 * to be switched on. Nothing here reads a board tile: the view is bound afterwards with
 * SetGUITile.
 */
#include "match/GUITileBuilder.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "match/ImageStorage.h"
#include "match/UiParts.h"

namespace match {

namespace {

using engine::Vector2;
namespace palette = app::palette;
// A reference to the shared table, so the measures below have one source.
constexpr const GUITileLayout& L = GUITileBuilder::kLayout;

std::shared_ptr<engine::Sprite> Art(const std::string& key) { return ImageStorage::instance()->GetImage(key); }

void BuildTexts(engine::SceneObject& root, GUITile& tile) {
    // The name starts under the band: 26 + 3 = 29 units from the top edge, and its 54 units end at
    // 83.
    engine::SceneObject& name =
        UiParts::TopStrip(root, "name", L.nameHeight, L.nameMargin, L.bandHeight + L.nameFromBand);
    tile.tileName = UiParts::Label(name, app::sizes::kTileName, palette::kInk, engine::TextAnchor::UpperCenter);
    engine::SceneObject& price = UiParts::BottomStrip(root, "price", L.priceHeight, L.nameMargin, L.priceFromBottom);
    tile.tilePrice = UiParts::Label(price, app::sizes::kTilePrice, palette::kInk);
}

void BuildBuildings(engine::SceneObject& root, GUITile& tile) {
    // Half a band height below the top edge: 154.88 / 2 - 13 = 64.44 above the centre.
    const float y = L.size.y / 2 - L.housesFromTop;
    for (int house = 0; house < GUITileBuilder::kHouseImages - 1; ++house) {
        // Spreads the houses evenly about the centre: -33, -11, 11 and 33. The 1.5 is the middle
        // of the indices 0 to 3, so it has to change together with kHouseImages.
        float x = (static_cast<float>(house) - 1.5f) * L.houseSpacing;
        engine::SceneObject& object = UiParts::At(root, "house" + std::to_string(house), {x, y}, L.houseSize);
        tile.houseImages.emplace_back(UiParts::Picture(object, Art("House")));
        object.SetActive(false);
    }
    engine::SceneObject& hotel = UiParts::At(root, "hotel", {0, y}, L.hotelSize);
    // Appended after the four houses to land at index 4. The view finds buildings by index, so an
    // image inserted earlier would shift the hotel.
    tile.houseImages.emplace_back(UiParts::Picture(hotel, Art("Hotel")));
    hotel.SetActive(false);
}

// Draws the sign from plain bars on the face instead of a picture. No click action is set here;
// the caller gets the button back to store it in the build layout.
engine::Button& BuildButton(engine::SceneObject& parent, const std::string& name, float x, bool plus) {
    engine::SceneObject& object = UiParts::At(parent, name, {x, L.buildButtonsY}, L.buildButtonSize);
    engine::Image& face = UiParts::Picture(object, Art("BuildButton"), palette::kPrimary);
    face.raycastTarget = true;
    engine::Button& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    UiParts::Picture(UiParts::At(object, "bar", {}, L.buildBarSize), nullptr, palette::kOnPrimary);
    // The same bar with its sides swapped, 6 by 22 across 22 by 6, turns the minus into a plus.
    if (plus)
        UiParts::Picture(UiParts::At(object, "upright", {}, {L.buildBarSize.y, L.buildBarSize.x}), nullptr,
                         palette::kOnPrimary);
    return button;
}

void BuildMoveLayer(engine::SceneObject& root, GUITile& tile) {
    engine::SceneObject& layer = UiParts::Inside(root, "moveTarget");
    // Invisible but still a raycast target, so a click anywhere on the layer reaches the move
    // button.
    engine::Image& catcher = UiParts::Picture(layer, nullptr, engine::Color::Clear());
    catcher.raycastTarget = true;
    engine::Button& button = layer.AddComponent<engine::Button>();
    tile.moveToHighlightButton = button;
    // A negative margin pushes the glow 3 units past the layer on each side.
    float over = -L.highlightOverhang;
    engine::SceneObject& glow = UiParts::Inside(layer, "highlight", {over, over, over, over});
    // Two things keep the glow unseen at first: the zero alpha of this colour and the zero opacity
    // of the idle state. It therefore needs both a tint and the trigger to show.
    tile.moveHighlightImage = UiParts::Picture(glow, Art("TileHighlight"), GUITile::buttonDeActivatedColor);
    // Unlit until "start": then it pops up and stays.
    glow.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    engine::Animator& animator = glow.AddComponent<engine::Animator>();
    animator.AddState(
        {"idle",
         engine::AnimationClip{
             1, true, {{"", engine::AnimatedProperty::Opacity, engine::AnimationCurve::Linear(0, 0, 1, 0)}}},
         ""});
    // Opacity reaches 1 at half time, 0.175 s, while the scale shrinks from 1.18 to 1 over the
    // full 0.35 s. The clip does not loop.
    engine::AnimationClip pop{
        L.highlightPopSeconds,
        false,
        {{"", engine::AnimatedProperty::Opacity, engine::AnimationCurve::Linear(0, 0, L.highlightPopSeconds * 0.5f, 1)},
         {"", engine::AnimatedProperty::Scale,
          engine::AnimationCurve::Linear(0, L.highlightPopScale, L.highlightPopSeconds, 1)}}};
    animator.AddState({"lit", pop, ""});
    animator.AddTransition("", "start", "lit");
    tile.highlightImageAnim = animator;
    layer.SetActive(false);
}

void Build(engine::SceneObject& root) {
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(L.size);
    GUITile& tile = root.AddComponent<GUITile>();
    tile.tileLayoutElement = root.AddComponent<engine::LayoutElement>();
    // Copied into the view so that its drawers need no access to the builder's table.
    tile.pictureMarginsWithoutTexts = L.pictureMarginsWithoutTexts;

    engine::Padding gap{L.gap, L.gap, L.gap, L.gap};
    engine::SceneObject& face = UiParts::Inside(root, "face", gap);
    engine::Image& faceImage = UiParts::Picture(face, nullptr, palette::kTileFace);
    faceImage.raycastTarget = true;
    engine::Button& button = root.AddComponent<engine::Button>();
    // The button sits on the root but tints the face, which is the child that takes the pointer.
    button.targetGraphic = &faceImage;
    tile.tileButton = button;

    // The third margin is 1.5 + 26 = 27.5, which keeps the centre colour clear of the band.
    tile.imageCenterColor =
        UiParts::Picture(UiParts::Inside(root, "centre", {L.gap, L.gap, L.gap + L.bandHeight, L.gap}), nullptr);
    tile.imageBackColor = UiParts::Picture(UiParts::TopStrip(root, "band", L.bandHeight, L.gap), nullptr);
    BuildTexts(root, tile);
    tile.tileImage = UiParts::Picture(UiParts::At(root, "picture", L.picturePosition, L.pictureSize), nullptr);
    BuildBuildings(root, tile);

    // Centred at -77.44 - 13 = -90.44 and 16 high, the marker leaves 5 units between itself and
    // the tile's edge.
    engine::SceneObject& owner = UiParts::At(root, "owner", L.ownerMarkerPosition, L.ownerMarkerSize);
    tile.token_layout = owner;
    tile.ownedToken = UiParts::Picture(owner, Art("OwnerMarker"));
    owner.SetActive(false);

    // Veil and seal share this parent, so one SetActive call shows or hides both.
    engine::SceneObject& mortgaged = UiParts::Inside(root, "mortgaged", gap);
    UiParts::Picture(mortgaged, nullptr, palette::kMortgageVeil);
    UiParts::Picture(UiParts::At(mortgaged, "seal", L.mortgageSealPosition, L.mortgageSealSize), Art("MortgageSeal"));
    tile.token_mortgaged = mortgaged;
    mortgaged.SetActive(false);

    tile.img_tileIndicator =
        UiParts::Picture(UiParts::At(root, "indicator", L.indicatorPosition, L.indicatorSize), Art("TileIndicator"));

    engine::SceneObject& build = UiParts::Inside(root, "build");
    GUITileBuildLayout& buildLayout = build.AddComponent<GUITileBuildLayout>();
    buildLayout.minusButton = BuildButton(build, "minus", -L.buildButtonsX, false);
    buildLayout.plusButton = BuildButton(build, "plus", L.buildButtonsX, true);
    tile.buildLayout = buildLayout;
    build.SetActive(false);

    BuildMoveLayer(root, tile);
}

} // namespace

// Hands over the function, not a built object, so each view made from the template gets its own
// parts.
engine::Prefab GUITileBuilder::Prefab() { return engine::Prefab{"GUITile", Build}; }

} // namespace match
