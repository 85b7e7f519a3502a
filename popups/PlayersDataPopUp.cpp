/*
 * Shows one player's cash, tiles and bonuses and lets the user switch between the players of a
 * match. Init opens the dialog and dresses the player buttons; Fill then rebuilds what belongs to
 * the chosen player, clearing the old chips, making one per owned tile, ordering and placing them
 * and setting the bonuses. Chip selection and the dice tooltip build on that state: actualPot is
 * the selected chip and actualPlayerIndex the player that Shown returns, so Fill has to come
 * before them.
 */
#include "popups/PlayersDataPopUp.h"

#include "core/Game.h"
#include "core/GameConfig.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Tiles/TileType.h"
#include "popups/DialogTexts.h"
#include "popups/MatchScreen.h"
#include "popups/PopUpManager.h"
#include "popups/TileDataPopUp.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace popups {
namespace {

using dialog::Show;
using dialog::Write;

bool IsCompany(const Tile& tile) { return tile.GetTileType() == TileType::Company; }

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

} // namespace

void PlayersDataPopUp::Init(std::vector<const Player*> players, const TokenPictures& dic, int index) {
    // The callback reads this member instead of a captured index. Since Fill updates it, running
    // the callback again shows the player looked at last, not the one first asked for.
    shownNext = index;
    Open([this, players = std::move(players), dic] {
        // Copied rather than moved, so the captured list is still there if the callback runs
        // again.
        gamePlayers = players;
        for (std::size_t seat = 0; seat < playerButtons.size(); ++seat) {
            // Buttons without a player are hidden: with 3 players and 6 buttons, the last 3
            // disappear.
            const bool used = seat < gamePlayers.size();
            Show(playerButtons[seat], used);
            if (!used) continue;
            const Player& player = *gamePlayers[seat];
            if (auto* face = playerButtons[seat]->GetObject().GetComponent<engine::Image>())
                face->color = dialog::ColorOf(player);
            const auto picture = dic.find(static_cast<ColorType>(player.GetColorType()));
            if (seat >= playerTokensImage.size() || !playerTokensImage[seat]) continue;
            // A colour without a picture hides the token image, so that it can't keep another
            // player's token.
            Show(playerTokensImage[seat], picture != dic.end());
            if (picture != dic.end()) playerTokensImage[seat]->sprite = picture->second;
        }
        Fill(shownNext);
    });
}

void PlayersDataPopUp::ChangePlayerData(int index) {
    // A press on the player already shown changes nothing, so his selected chip stays selected.
    // Init calls Fill directly and therefore refreshes even the same player.
    if (index == actualPlayerIndex) return;
    Fill(index);
}

void PlayersDataPopUp::Fill(int index) {
    // An index outside the list leaves the dialog as it was; the negative case is tested first
    // because the cast would turn it into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= gamePlayers.size()) return;
    const Player& player = *gamePlayers[static_cast<std::size_t>(index)];
    dialog::Play("PlayerList");
    const engine::Color color = dialog::ColorOf(player);
    Write(playerCash, player.HasLost() ? dialog::Localized("OutOfBussiness")
                                       : PersistenceHelper::ToMoneyFormat(player.GetCash()));
    dialog::Tint(playerCash, color);
    dialog::Tint(currentPlayerbannerImage, color);
    if (static_cast<std::size_t>(index) < sphereMasks.size()) dialog::Tint(sphereMasks[index], color);
    Write(playerName, player.GetName());
    Show(selectedTileBanner, false);
    ClearChips();
    HideToolTips();
    AddChips(player);
    OrderChips();
    SetBonuses(player);
    actualPlayerIndex = index;
    shownNext = index;
}

void PlayersDataPopUp::ClearChips() {
    for (const engine::Ref<PlayerOwnedTile>& chip : playerOwnedTiles)
        if (chip) chip->GetObject().Destroy();
    playerOwnedTiles.clear();
    // The selection refers to one of the chips just destroyed, so it must not survive them.
    actualPot.Reset();
}

void PlayersDataPopUp::AddChips(const Player& player) {
    if (!ownedTilePrefab.build || !buyedTiles) return;
    for (const ObtainableTile* tile : player.GetOwnedTiles()) {
        PlayerOwnedTile& chip =
            *GetRuntime().Instantiate(ownedTilePrefab, buyedTiles.Get()).GetComponent<PlayerOwnedTile>();
        chip.GetObject().SetActive(true);
        chip.tile = tile;
        // Without a match screen the tile's own board index is used, so the chips can still be
        // ordered.
        chip.tileIndex = gameViewController ? gameViewController->GetTilePosition(*tile) : tile->GetBoardIndex();
        if (gameViewController) dialog::Tint(chip.tileHolder, gameViewController->BandColorOf(*tile));
        const std::string code = shortCodeOf ? shortCodeOf(*tile) : tile->GetId();
        chip.GetObject().SetName("Chip " + code);
        Write(chip.tileName, code);
        // The chip is captured by reference because SelectChip compares its address with the
        // current selection.
        if (chip.tileButton) chip.tileButton->onClick.AddListener([this, &chip] { SelectChip(chip); });
        playerOwnedTiles.emplace_back(&chip);
    }
}

// The streets by board position, then the companies in the order acquired.
void PlayersDataPopUp::OrderChips() {
    std::vector<PlayerOwnedTile*> byPosition;
    for (const engine::Ref<PlayerOwnedTile>& chip : playerOwnedTiles) byPosition.push_back(chip.Get());
    std::stable_sort(byPosition.begin(), byPosition.end(),
                     [](const PlayerOwnedTile* a, const PlayerOwnedTile* b) { return a->tileIndex < b->tileIndex; });
    // Moving each chip to the end in sorted order leaves the children in that order, and the
    // second pass then moves the companies behind the streets. Streets at 12 and 3 with a company
    // at 5 become 3, 5, 12 and finally 3, 12, 5. The second pass walks the unsorted list to keep
    // the companies in the order acquired.
    for (PlayerOwnedTile* chip : byPosition) chip->GetObject().SetAsLastSibling();
    for (const engine::Ref<PlayerOwnedTile>& chip : playerOwnedTiles)
        if (IsCompany(*chip->tile)) chip->GetObject().SetAsLastSibling();
    PlaceChips();
}

void PlayersDataPopUp::PlaceChips() {
    const auto* area = buyedTiles->GetComponent<engine::RectTransform>();
    if (area == nullptr || chipGrid.columns < 1) return;
    const engine::Vector2 size = area->GetSizeDelta();
    int placed = 0;
    for (engine::SceneObject* child : buyedTiles->GetChildren()) {
        auto* chip = child->GetComponent<engine::RectTransform>();
        // Chips cleared just before may still be children while their removal is pending; counting
        // them would leave gaps at the start of the grid.
        if (chip == nullptr || child->IsDestroyRequested()) continue;
        const int column = placed % chipGrid.columns, row = placed / chipGrid.columns;
        // The halves aim at the centre of a cell: in an area 400 wide with a step of 100, column 0
        // is at -200 + 50 = -150. Rows run down from the top edge.
        chip->SetAnchoredPosition({-size.x / 2 + chipGrid.step.x * (column + 0.5f),
                                   size.y / 2 - chipGrid.step.y * (row + 0.5f)});
        ++placed;
    }
}

void PlayersDataPopUp::SetBonuses(const Player& player) {
    SetInteractable(magicDice, player.CanUseTrickDices());
    SetInteractable(freeBuild, player.CanUseFreeBuilding());
    SetInteractable(specialCards, player.CanUseOneTimeHalfPay());
    Write(amountOfSpecialCards, player.CanUseOneTimeHalfPay() ? "1" : "0");
}

void PlayersDataPopUp::SelectChip(PlayerOwnedTile& chip) {
    dialog::Play("PlayerList");
    // All marks are cleared first, so at most one chip is highlighted; pressing the selected chip
    // again stops after this and leaves none.
    for (const engine::Ref<PlayerOwnedTile>& each : playerOwnedTiles) {
        Show(each->tileHighlight, false);
        dialog::Tint(each->tileName, engine::Color(1, 1, 1, 1));
    }
    if (actualPot.Get() == &chip) {
        Show(selectedTileBanner, false);
        actualPot.Reset();
        return;
    }
    const Tile& tile = *chip.tile;
    Show(selectedTileBanner, true);
    Write(tileName, dialog::TitleOf(tile));
    ShowBuildings(tile);
    if (detailsButton) {
        // The listener of the chip selected before has to go, or one press would open the details
        // of both tiles.
        detailsButton->onClick.RemoveAllListeners();
        detailsButton->onClick.AddListener([this, &tile] {
            dialog::Play("PlayerList");
            detailsButton->onClick.RemoveAllListeners();
            SetTileDataPopUp(tile);
        });
    }
    actualPot = &chip;
    Show(chip.tileHighlight, true);
    dialog::Tint(chip.tileName, kSelectedChipText);
}

void PlayersDataPopUp::ShowBuildings(const Tile& tile) {
    const BuildingTile* street = tile.AsBuilding();
    Show(buildingsLayout, street != nullptr);
    if (street == nullptr) return;
    const std::int32_t perHotel = gameViewController->GetGame().GetGameConfig().GetAmountHousesPerHotel();
    // If a hotel stands for 5 houses, 3 built give "x3" with the house picture and 5 built give
    // "x1" with the hotel picture.
    const bool hotel = street->GetAmountBuilt() >= perHotel;
    Write(amountOfHouses, "x" + std::to_string(hotel ? 1 : street->GetAmountBuilt()));
    if (buildingImage) {
        buildingImage->sprite = hotel ? hotelImage : houseImage;
        buildingImage->color = dialog::ColorOf(Shown());
    }
}

void PlayersDataPopUp::SetTileDataPopUp(const Tile& tile) {
    Close();
    // Without a tile dialog the request ends here, with this dialog already closed.
    if (!tileDataPopUp) return;
    tileDataPopUp->SetTileData(tile);
    tileDataPopUp->OpenDataForAuction();
    tileDataPopUp->OpenDataForMortgage(tile, true);
    if (PopUpManager* manager = PopUpManager::instance()) manager->AddPopUpToPosition(this, 0);
}

void PlayersDataPopUp::ShowMagicDiceToolTip() {
    const Game& game = gameViewController->GetGame();
    // Players are compared by address, so the list given to Init must point to the match's own
    // players, not to copies. The use button is offered only on the shown player's turn, before
    // the move.
    const bool onTurnBeforeThrow =
        &game.GetActualPlayer() == &Shown() && game.GetGameState() == GameState::StartTurnBeforeMove;
    ShowToolTip(toolTipDiceIndicator, "MagicDicesDesc", onTurnBeforeThrow);
}

void PlayersDataPopUp::ShowFreeBuildToolTip() { ShowToolTip(toolTipAdminIndicator, "FreeBuildDesc", false); }

void PlayersDataPopUp::ShowHalfPayToolTip() { ShowToolTip(toolTipCardsIndicator, "HalfPayDesc", false); }

void PlayersDataPopUp::ShowToolTip(const engine::Ref<engine::SceneObject>& arrow, const char* key, bool useButton) {
    dialog::Play("Tick");
    // The visible arrow tells which tooltip is open: pressing the same icon again closes it, while
    // another icon switches straight over, as the loop below leaves only its arrow on.
    if (arrow && arrow->IsActiveSelf()) {
        HideToolTips();
        return;
    }
    Show(toolTipPanel, true);
    Write(toolTipInfo, dialog::Localized(key));
    Show(toolTipUseDiceBtn, useButton);
    for (const auto& each : {toolTipDiceIndicator, toolTipAdminIndicator, toolTipCardsIndicator})
        Show(each, each.Get() == arrow.Get());
}

void PlayersDataPopUp::HideToolTips() {
    for (const auto& each : {toolTipPanel, toolTipDiceIndicator, toolTipAdminIndicator, toolTipCardsIndicator})
        Show(each, false);
}

bool PlayersDataPopUp::Close() {
    dialog::Play("Close");
    // The banner and tooltips are hidden on closing too, so the next opening does not start with
    // old ones.
    Show(selectedTileBanner, false);
    HideToolTips();
    return PopUp::Close();
}

// A negative index becomes a huge one in the cast, so at() throws instead of reading outside the
// list.
const Player& PlayersDataPopUp::Shown() const { return *gamePlayers.at(static_cast<std::size_t>(actualPlayerIndex)); }

} // namespace popups
