/*
 * Copies a player's name, cash and colour into the widgets of one trade partner entry and keeps a
 * pointer to him, so he must outlive the entry's use.
 */
#include "popups/PlayerToNegotiate.h"

#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "engine/ui/Image.h"
#include "popups/DialogTexts.h"

namespace popups {

void PlayerToNegotiate::SetPlayerToNegotiateData(Player& shown) {
    player = &shown;
    color = dialog::ColorOf(shown);
    dialog::Write(playerName, shown.GetName());
    dialog::Write(playerCash, shown.GetCash() == 0 ? "$ " : PersistenceHelper::ToMoneyFormat(shown.GetCash()));
    if (!playerSelectButton) return;
    if (auto* face = playerSelectButton->GetObject().GetComponent<engine::Image>()) face->color = color;
}

// Reads the label back rather than the player, so without a name widget the result is empty even
// when a player is set.
std::string PlayerToNegotiate::GetPlayerName() const { return playerName ? playerName->GetText() : std::string(); }

} // namespace popups
