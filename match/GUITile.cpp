/*
 * Draws one board tile and the marks laid over it. SetGUITile binds a Tile, paints the shared
 * parts and then runs the method that tileDrawer holds for the tile's type. After that,
 * DrawBuildings shows what is really built and DrawTempBuildings a count chosen by the caller,
 * both by hiding all building images and showing the right ones again. The move highlight is a
 * separate button that gets its action after it is activated.
 */
#include "match/GUITile.h"

#include <algorithm>

#include "app/GameManager.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Tiles/TaxTile.h"
#include "core/Tiles/Tile.h"
#include "engine/ui/RectTransform.h"
#include "match/ImageStorage.h"
#include "match/UiParts.h"

namespace match {

namespace {

engine::Color ColorOf(const Player& player) {
    RgbaColor color = player.GetPlayerColor();
    return engine::Color(color.r, color.g, color.b, color.a);
}

// Gives 0 without a running game; a building count then always reaches the hotel limit, so the
// plus button goes off and any positive count shows as a hotel.
std::int32_t HousesPerHotel() {
    GameManager* manager = GameManager::instance();
    return manager && manager->game ? manager->game->GetGameConfig().GetAmountHousesPerHotel() : 0;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

} // namespace

void GUITile::SetGUITile(Tile& t) {
    tile = &t;
    guiTileColor = BandColorOf(t.GetId());
    ImageStorage* storage = ImageStorage::instance();
    tileImage->sprite = storage ? storage->GetImage(t.GetImageId()) : nullptr;
    // Without its picture the tile stays a plain coloured tile.
    tileImage->SetEnabled(tileImage->sprite != nullptr);
    img_tileIndicator->GetObject().SetActive(false);
    imageBackColor->color = guiTileColor;
    tileImage->color = guiTileColor;
    imageCenterColor->color = engine::Color(guiTileColor.r, guiTileColor.g, guiTileColor.b, 0.5f);
    // A type with no entry keeps just the picture and colours set above.
    auto drawer = tileDrawer.find(t.GetTileType());
    if (drawer != tileDrawer.end()) (this->*drawer->second)();
}

void GUITile::DrawCorner() {
    tileName->SetEnabled(false);
    tilePrice->SetEnabled(false);
    tileLayoutElement->preferredWidth = cornerTileWidth;
    PictureWithoutTexts();
}

void GUITile::DrawProperty() {
    tileName->SetText(tile->GetTitleId());
    // Needs a tile that can be owned, so this drawer may be registered only for types where
    // AsObtainable gives one.
    tilePrice->SetText(PersistenceHelper::ToMoneyFormat(tile->AsObtainable()->GetPrice()));
}

void GUITile::DrawTax() {
    tileName->SetText(tile->GetTitleId());
    // The cast is unchecked, so this drawer may serve only tile types that really are a TaxTile.
    tilePrice->SetText(PersistenceHelper::ToMoneyFormat(static_cast<const TaxTile&>(*tile).GetTaxPrice()));
}

void GUITile::DrawCard() {
    tileName->SetEnabled(false);
    tilePrice->SetEnabled(false);
    PictureWithoutTexts();
}

void GUITile::PictureWithoutTexts() { UiParts::Inset(*tileImage->GetRectTransform(), pictureMarginsWithoutTexts); }

void GUITile::SetOwnerPlayer(const Player& player) {
    token_layout->SetActive(true);
    ownedToken->color = ColorOf(player);
}

void GUITile::SetMorgaged(bool mortgaged) { token_mortgaged->SetActive(mortgaged); }

void GUITile::DrawBuildings() {
    if (!tile) return;
    // Comes before the street check, because a tile that can be mortgaged but not built on would
    // return there without its mark.
    if (const ObtainableTile* property = tile->AsObtainable()) SetMorgaged(property->IsMortgaged());
    const BuildingTile* street = tile->AsBuilding();
    if (!street) return;
    const Player* owner = street->GetOwner();
    if (!owner) return;
    // Hiding comes first: when the count drops from 3 to 2, the third house would otherwise stay
    // visible.
    HideBuildings(ColorOf(*owner));
    std::int32_t housesPerHotel = HousesPerHotel();
    // This method only switches the button off; DrawTempBuildings is where it comes on again.
    if (street->GetAmountBuilt() >= housesPerHotel) SetInteractable(buildLayout->plusButton, false);
    ShowBuildings(street->GetAmountBuilt(), housesPerHotel, ColorOf(*owner));
}

void GUITile::DrawTempBuildings(std::int32_t amountOfHouses, const Player& player) {
    if (amountOfHouses <= 0) {
        SetInteractable(buildLayout->minusButton, false);
        SetInteractable(buildLayout->plusButton, true);
        HideBuildings(ColorOf(player));
        return;
    }
    const BuildingTile* street = tile ? tile->AsBuilding() : nullptr;
    // Minus works only above what is really built: with 2 built it is on at 3 and off at 2, so a
    // choice cannot go below the standing buildings.
    SetInteractable(buildLayout->minusButton, street && street->GetAmountBuilt() < amountOfHouses);
    SetInteractable(buildLayout->plusButton, true);
    HideBuildings(ColorOf(player));
    std::int32_t housesPerHotel = HousesPerHotel();
    // Has to follow the line that enables plus, as it overrules it once the hotel is reached.
    if (amountOfHouses >= housesPerHotel) SetInteractable(buildLayout->plusButton, false);
    ShowBuildings(amountOfHouses, housesPerHotel, ColorOf(player));
}

void GUITile::HideBuildings(const engine::Color& color) {
    for (const engine::Ref<engine::Image>& house : houseImages) {
        house->color = color;
        house->GetObject().SetActive(false);
    }
}

void GUITile::ShowBuildings(std::int32_t count, std::int32_t housesPerHotel, const engine::Color& color) {
    const auto images = static_cast<std::int32_t>(houseImages.size());
    if (count <= 0 || images == 0) return;
    auto show = [&](std::int32_t index) {
        houseImages[index]->color = color;
        houseImages[index]->GetObject().SetActive(true);
    };
    // A count past the hotel (a street allowed more buildings than the
    // rules' houses per hotel) still shows the hotel.
    if (count >= housesPerHotel) {
        // With 5 houses per hotel and 5 images this shows index 4. The clamp keeps the index valid
        // for a limit of 0 or one beyond the images, and needs at least one image, which the check
        // at the top ensures.
        show(std::clamp(housesPerHotel, 1, images) - 1);
        return;
    }
    // A count of 3 shows images 0, 1 and 2; the smaller of the two bounds keeps the index inside
    // the list.
    for (std::int32_t index = 0; index < std::min(count, images); ++index) show(index);
}

void GUITile::ActivateMoveLayOut() {
    // Drops an action left over from a highlight that was not clicked. For the same reason this
    // has to run before SetMoveBehaviour, whose action it would otherwise remove.
    moveToHighlightButton->onClick.RemoveAllListeners();
    moveToHighlightButton->GetObject().SetActive(true);
    moveHighlightImage->color = buttonDeActivatedColor;
}

void GUITile::DeActivateMoveLayOut() { moveToHighlightButton->GetObject().SetActive(false); }

void GUITile::SetMoveBehaviour(std::function<void()> action) {
    engine::Button* button = moveToHighlightButton.Get();
    button->onClick.AddListener([button, action = std::move(action)] {
        button->onClick.RemoveAllListeners();
        action();
    });
}

} // namespace match
