// The administration of tiles: building and mortgaging, opened from the
// panel's button, a tile view, the debt dialog and other dialogs.
#include "core/Auction.h"
#include "core/Game.h"
#include "core/Neighbor.h"
#include "core/Player.h"
#include "core/Tiles/Tile.h"
#include "match/CameraController.h"
#include "match/GUIBoard.h"
#include "match/GUIPlayer.h"
#include "match/GUITile.h"
#include "match/GameViewController.h"
#include "popups/AdminPopUp.h"
#include "popups/AuctionPopUp.h"
#include "popups/DebtPopUp.h"
#include "popups/PopUpManager.h"

#include <algorithm>

namespace match {
namespace {

constexpr float kCameraSeconds = 0.5f;
// The camera stands back by the group's extent, so every street of it shows.
constexpr float kGroupStandBack = 1.0f;

} // namespace

void GameViewController::Admin() { AdminAt(GetGame().GetActualPlayer()); }

void GameViewController::AdminAt(const Player& player) {
    GUIPlayer* token = TokenOf(player);
    if (token == nullptr || player.GetPosition() == nullptr) return;
    Admin(token->GetObject().GetTransform(), TileViewOf(*player.GetPosition()));
}

void GameViewController::TileButtonAction(GUITile& guiTile) { Admin(guiTile.GetObject().GetTransform(), guiTile); }

void GameViewController::Admin(const engine::Transform& focusTarget, GUITile& guiTile) {
    if (!adminPopUp || guiTile.GetTile() == nullptr) return;
    DeActivateMoveLayOuts();
    const Tile& tile = *guiTile.GetTile();
    std::vector<const Tile*> others;
    if (tile.AsBuilding() != nullptr && tile.GetNeighbor() != nullptr)
        for (const Tile* member : tile.GetNeighbor()->GetTiles())
            if (member != &tile) others.push_back(member);
    const auto fill = [this, &focusTarget, &guiTile, &tile, others] {
        adminPopUp->SetPopUpData(tile, others);
        if (tile.AsBuilding() == nullptr) {
            cameraController->MoveToPosition(focusTarget, kCameraSeconds);
            return;
        }
        // The middle of the group's tile views, at the focus target's depth
        // less the group's extent.
        engine::Vector3 low = guiTile.GetObject().GetTransform().GetPosition(), high = low;
        for (const Tile* member : others) {
            const engine::Vector3 at = TileViewOf(*member).GetObject().GetTransform().GetPosition();
            low = {std::min(low.x, at.x), std::min(low.y, at.y), low.z};
            high = {std::max(high.x, at.x), std::max(high.y, at.y), high.z};
        }
        const float extent = std::max(high.x - low.x, high.y - low.y);
        const engine::Vector3 centre{(low.x + high.x) / 2, (low.y + high.y) / 2,
                                     focusTarget.GetPosition().z - extent * kGroupStandBack};
        cameraController->MoveToPosition(centre, focusTarget, kCameraSeconds);
    };
    // Shown at once when it was already up for another tile.
    if (adminPopUp->GetObject().IsActiveSelf()) {
        fill();
        return;
    }
    adminPopUp->Open(fill);
    // It shows only when no other managed dialog is open now.
    if (popups::PopUpManager* manager = popups::PopUpManager::instance()) manager->RemoveIfExistPopUp(adminPopUp.Get());
    if (!adminPopUp->GetObject().IsActiveSelf()) adminPopUp->SetAdminPlayer(nullptr);
}

void GameViewController::Admin(popups::PopUp& caller) {
    Player* bidder = nullptr;
    if (auto* auction = dynamic_cast<popups::AuctionPopUp*>(&caller); auction != nullptr && auction->GetAuction())
        bidder = &auction->GetAuction()->GetActualPlayer();
    AdminFrom(caller, bidder);
}

void GameViewController::AdminFrom(popups::PopUp& caller, Player* acting) {
    if (!adminPopUp) return;
    DeActivateMoveLayOuts();
    const bool blocked = guiBoard->tilesBloquer && guiBoard->tilesBloquer->IsActiveSelf();
    guiBoard->BlockBoard(false);
    Player& player = acting != nullptr ? *acting : GetGame().GetActualPlayer();
    // Closed only while shown: closing a hidden dialog would open the queue's head.
    if (caller.GetObject().IsActiveSelf()) caller.Close();
    adminPopUp->SetAdminPlayer(acting);
    AdminAt(player);
    if (&caller == debtPopUp.Get() && adminPopUp->GetObject().IsActiveSelf())
        adminPopUp->OnPopUpClose.Subscribe(this, [this, blocked, &player] {
            guiBoard->BlockBoard(blocked);
            CheckPlayerMoneyForDebt(player);
        });
    if (popups::PopUpManager* manager = popups::PopUpManager::instance()) manager->AddPopUpToPosition(&caller, 0);
}

void GameViewController::CloseAdminPopUpWithoutSaving() {
    if (adminPopUp) adminPopUp->CloseWithoutSaving();
}

void GameViewController::AdminReset() {
    if (GUIPlayer* token = TokenOf(GetGame().GetActualPlayer())) cameraController->FocusOnPlayer(*token);
}

} // namespace match
