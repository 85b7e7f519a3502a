/*
 * Keeps a building proposal as a count per street and carries it out on request. SetPopUpData
 * undoes the last tile, reads the real counts and wires the buttons. A press then changes the
 * counts, asks the colour group about them, prices the difference from the real buildings and
 * draws the result. Build hands a copy of the counts to the group and closes the dialog. Hiding
 * runs OnDisable, which clears the tile, the group and the set player, so code that needs them
 * after Build must read them first.
 */
#include "popups/AdminPopUp.h"

#include "core/Game.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Saturate.h"
#include "core/Tiles/BuildingTile.h"
#include "engine/log/Log.h"
#include "popups/AdminTileDataPopUp.h"
#include "popups/DialogTexts.h"
#include "popups/MatchScreen.h"
#include "popups/PopUpManager.h"
#include "popups/TileDataPopUp.h"

#include <algorithm>
#include <utility>

namespace popups {

using dialog::Show;
using dialog::Write;

namespace {

constexpr float kCameraSeconds = 0.5f;

std::string Money(std::int32_t amount) { return PersistenceHelper::ToMoneyFormat(amount, ""); }

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// Clears the button, then on a press clears it again and runs `press`.
void ArmOnce(const engine::Ref<engine::Button>& button, std::function<void()> press) {
    if (!button) return;
    engine::Button& armed = *button;
    // Listeners from an earlier filling go first, so opening the dialog several times still leaves
    // one action on the button.
    armed.onClick.RemoveAllListeners();
    armed.onClick.AddListener([&armed, press = std::move(press)] {
        armed.onClick.RemoveAllListeners();
        press();
    });
}

// Compares by address; with no manager or a null dialog the answer is false.
bool IsQueued(const PopUp* popUp) {
    const PopUpManager* manager = PopUpManager::instance();
    if (manager == nullptr || popUp == nullptr) return false;
    const std::vector<engine::Ref<PopUp>>& queue = manager->GetQueue();
    return std::any_of(queue.begin(), queue.end(),
                       [popUp](const engine::Ref<PopUp>& waiting) { return waiting.Get() == popUp; });
}

} // namespace

// Looked up afresh at each call, so with no player set the answer follows the turn.
Player& AdminPopUp::ActingPlayer() const {
    return adminPlayer != nullptr ? *adminPlayer : gameViewController->GetGame().GetActualPlayer();
}

// ---- Filling

void AdminPopUp::SetPopUpData(const Tile& opened, const std::vector<const Tile*>& neighbors) {
    // Must come before the fields are overwritten: it needs the previous tile's streets and counts
    // to hide their buttons and redraw their real buildings. On a first opening `tile` is null and
    // it does nothing.
    CleanUp();
    tile = &opened;
    neighborTiles = neighbors;
    SetInteractable(buildButton, false);
    moreThanOneHouse = false;
    guiTiles.clear();
    startBuildingsDictionary.clear();
    buildingsDictionary.clear();
    neightbor = nullptr;
    totalPrice = 0;
    Write(totalCostPrice, Money(0));
    Write(tileName, dialog::TitleOf(opened));
    dialog::Tint(nameHolder, gameViewController->BandColorOf(opened));
    Show(specialBuildPopUp, false);
    gameViewController->ShowTileIndicator(opened, true);

    Show(detailsButton, opened.AsObtainable() != nullptr);
    if (detailsButton) {
        detailsButton->onClick.RemoveAllListeners();
        detailsButton->onClick.AddListener([this] { OpenDetails(); });
    }
    // Without the panel `neightbor` stays null and `guiTiles` empty, so Press and Build return at
    // once.
    if (!ShowsBuildingPanel(opened)) {
        Show(BuildLayout, false);
        return;
    }
    Show(BuildLayout, true);
    const BuildingTile& street = *opened.AsBuilding();
    Write(housePrice, Money(street.GetPricePerBuild()));
    // A street has one price per build, so the hotel's text gets the same figure as the house's.
    Write(hotelPrice, Money(street.GetPricePerBuild()));
    neightbor = opened.GetNeighbor();
    ShowBuildButtons(opened);
    for (const Tile* other : neighbors) ShowBuildButtons(*other);
    // Taken before a press can change the counts. Reset later uses its streets to know where the
    // real buildings must be drawn again.
    startBuildingsDictionary = buildingsDictionary;
    Draw(startBuildingsDictionary, false);
    WireBuildButtons();
}

// A tile that is no street, or has no group, fails first. SetPopUpData relies on this when it
// dereferences AsBuilding() after a true answer.
bool AdminPopUp::ShowsBuildingPanel(const Tile& opened) const {
    const Neighbor* group = opened.GetNeighbor();
    if (opened.AsBuilding() == nullptr || group == nullptr) return false;
    const std::vector<Tile*>& members = group->GetTiles();
    const bool anyMortgaged = std::any_of(members.begin(), members.end(), [](const Tile* member) {
        return member->AsObtainable() != nullptr && member->AsObtainable()->IsMortgaged();
    });
    // A computer player builds by himself.
    const Player& player = ActingPlayer();
    return !anyMortgaged && !player.IsIA() && group->IsOwner(player);
}

// The tile must be a street, as its count is read without a check. The two callbacks hold it by
// reference, so it must outlive the buttons, which Reset hides.
void AdminPopUp::ShowBuildButtons(const Tile& street) {
    gameViewController->ShowBuildButtons(
        street, [this, &street] { AddBuildHouse(street); }, [this, &street] { RemoveBuildHouse(street); });
    guiTiles.push_back(&street);
    buildingsDictionary[&street] = street.AsBuilding()->GetAmountBuilt();
}

// Whether the free-building question comes up is settled here, at filling time. ArmOnce makes an
// action good for one press, and a new filling arms it again.
void AdminPopUp::WireBuildButtons() {
    if (ActingPlayer().CanUseFreeBuilding()) {
        ArmOnce(buildButton, [this] { OpenSpecialCardPopUp(); });
        ArmOnce(useButton, [this] { FreeBuild(); });
        ArmOnce(dontUseButton, [this] { PaidBuild(); });
    } else {
        ArmOnce(buildButton, [this] { PaidBuild(); });
    }
}

// ---- A press

void AdminPopUp::AddBuildHouse(const Tile& street) { Press(street, 1); }

void AdminPopUp::RemoveBuildHouse(const Tile& street) {
    Press(street, -1);
    engine::Log::Info("tot price when remove " + std::to_string(totalPrice));
}

void AdminPopUp::Press(const Tile& street, std::int32_t change) {
    if (neightbor == nullptr || !buildingsDictionary.contains(&street)) return;
    dialog::Play("Click");
    buildingsDictionary[&street] += change;
    // The counts as pressed are copied before CanBuild gets the map. If it refuses, this copy is
    // what gets priced and drawn.
    const Constructions changed = buildingsDictionary;
    const Constructions& preview =
        neightbor->CanBuild(ActingPlayer(), buildingsDictionary, 0) ? buildingsDictionary : changed;
    // Counts the buildings beyond the real ones over the whole group. Real counts 1, 1, 1 and a
    // preview of 2, 2, 1 give 2, so at 100 per build the total is 200. Taking a real building away
    // makes it negative. The 64-bit product is formed before it is cut to 32 bits.
    std::int64_t added = 0;
    for (const Tile* member : guiTiles)
        if (const auto found = preview.find(member); found != preview.end())
            added += found->second - member->AsBuilding()->GetAmountBuilt();
    totalPrice = SaturateToInt32(added * street.AsBuilding()->GetPricePerBuild());
    if (added > 1) moreThanOneHouse = true;
    SetCost();
    Draw(preview, false);
}

void AdminPopUp::SetCost() {
    Player& player = ActingPlayer();
    // The free building pays one building of the opened street.
    const std::int32_t bonus = player.CanUseFreeBuilding() ? tile->AsBuilding()->GetPricePerBuild() : 0;
    // Summed in 64 bits, since cash near the 32-bit limit plus the bonus would overflow.
    const bool affordable =
        static_cast<std::int64_t>(totalPrice) <= static_cast<std::int64_t>(player.GetCash()) + bonus;
    // An empty or negative proposal keeps the button dead, and SetCost shows its price as 0.
    const bool live = totalPrice >= 1 && affordable;
    Write(totalCostPrice, Money(std::max(totalPrice, 0)));
    SetInteractable(buildButton, live);
    SetInteractable(useButton, live);
    // Declining the bonus needs the full price in cash. With 150 in cash, 100 per build and two
    // buildings proposed, 200 is within 250, so the build button is live, but this one is dead.
    SetInteractable(dontUseButton, live && totalPrice <= player.GetCash());
    if (!buildButtonAnim) return;
    if (live) {
        // The opposite trigger is cleared first, so that a leftover one does not compete with the
        // state just chosen.
        buildButtonAnim->ResetTrigger("deactiveBuildBtn");
        buildButtonAnim->SetTrigger("buildBtn");
    } else {
        buildButtonAnim->ResetTrigger("buildBtn");
        buildButtonAnim->SetTrigger("deactiveBuildBtn");
    }
}

// Streets absent from the map are skipped. When canceled, the counts in the map are ignored and
// its keys alone decide what is redrawn.
void AdminPopUp::Draw(const Constructions& buildings, bool canceled) {
    const Player& player = ActingPlayer();
    for (const Tile* member : guiTiles) {
        const auto found = buildings.find(member);
        if (found == buildings.end()) continue;
        if (canceled)
            gameViewController->DrawBuildings(*member);
        else
            gameViewController->DrawTempBuildings(*member, found->second, player);
    }
}

// ---- Building

bool AdminPopUp::Build() {
    // A null group means that no building panel was shown or that the proposal has already been
    // carried out.
    if (neightbor == nullptr || totalPrice < 1) return false;
    dialog::Play("Construction");
    // The group works on a copy, so the proposal itself stays as it was. Success also needs a
    // count above zero left in the copy after the call.
    Constructions request = buildingsDictionary;
    const bool built = neightbor->Build(gameViewController->GetGame(), ActingPlayer(), request, totalPrice) &&
                       std::any_of(request.begin(), request.end(), [](const auto& entry) { return entry.second > 0; });
    neightbor = nullptr;
    Show(specialBuildPopUp, false);
    gameViewController->RefreshPlayerPanel();
    // Runs after a refusal too. It comes after the group's Build, so the clean-up redraws the
    // streets as they now stand.
    CloseWithoutSaving();
    return built;
}

bool AdminPopUp::PaidBuild() {
    // Player and cost are read before Build, because closing drops `adminPlayer` and
    // ActingPlayer() could then name someone else.
    Player& player = ActingPlayer();
    const std::int32_t cost = totalPrice;
    // The build button can be live thanks to the bonus alone, so cash is checked again here. The
    // money effects follow a successful build, so a refusal shows no payment.
    if (cost > player.GetCash() || !Build()) return false;
    gameViewController->AnimateMoney(player, -cost);
    gameViewController->TransferMoneyWhenBuy(player, MatchScreen::kBankPoint);
    return true;
}

bool AdminPopUp::FreeBuild() {
    Player& player = ActingPlayer();
    // `tile` is const, so the street is looked up by its id in the game to get one that can be
    // changed. This has to precede Build, which clears `tile` on closing.
    BuildingTile* street = gameViewController->GetGame().FindTile(tile->GetId())->AsBuilding();
    const std::int32_t cost = totalPrice;
    const bool several = moreThanOneHouse;
    // The bonus is spent only on buildings actually added.
    if (!Build()) return false;
    gameViewController->GetGame().UseOneTimeFreeBuilding(player, *street);
    // Build has refreshed the panel already, but before the bonus was spent.
    gameViewController->RefreshPlayerPanel();
    if (several) {
        gameViewController->AnimateMoney(player, -cost);
        gameViewController->TransferMoneyWhenBuy(player, MatchScreen::kBankPoint);
    }
    return true;
}

void AdminPopUp::MoveToRight() { gameViewController->MoveCameraToNextTile(); }

void AdminPopUp::MoveToLeft() { gameViewController->MoveCameraToPreviousTile(); }

void AdminPopUp::OpenSpecialCardPopUp() {
    dialog::Play("PlayerList");
    Show(specialBuildPopUp, true);
}

// ---- Closing

void AdminPopUp::Close(const Constructions* finalBuilds) {
    if (adminTileDataPopUp && adminTileDataPopUp->IsOpen()) {
        adminTileDataPopUp->Close();
        return;
    }
    if (!GetObject().IsActiveSelf()) return;
    dialog::Play("PlayerList");
    // Closing empties `guiTiles`, so the streets are copied first for the drawing below.
    const std::vector<const Tile*> shown = guiTiles;
    PopUp::Close();
    if (finalBuilds == nullptr) return;
    for (const Tile* member : shown)
        if (const auto found = finalBuilds->find(member); found != finalBuilds->end())
            gameViewController->DrawTempBuildings(*member, found->second, ActingPlayer());
}

void AdminPopUp::OnDisable() {
    // Going with its scene: the board and the camera may be gone already.
    if (GetObject().IsDestroyRequested()) return;
    // Comes before CleanUp, which sets `tile` to null and with it the sign that there is a view to
    // restore.
    if (tile != nullptr && gameViewController != nullptr) gameViewController->ResetCamera(kCameraSeconds);
    CleanUp();
    if (adminTileDataPopUp) adminTileDataPopUp->Close();
    // Dropped last, since the redrawing in CleanUp still asks for the acting player. A player set
    // by the screen thus lasts for one showing and must be set again for the next.
    adminPlayer = nullptr;
}

void AdminPopUp::CleanUp() {
    // A null tile means there is nothing to undo, so a second call in a row has no effect.
    if (tile == nullptr || gameViewController == nullptr) return;
    Reset();
    gameViewController->HideAllTileIndicators();
    gameViewController->AblePlayersDataButtons();
    tile = nullptr;
    neightbor = nullptr;
}

void AdminPopUp::Reset() {
    for (const Tile* member : guiTiles) gameViewController->HideBuildButtons(*member);
    // Draw walks `guiTiles`, so the list is emptied after it.
    Draw(startBuildingsDictionary, true);
    guiTiles.clear();
}

// ---- Details

void AdminPopUp::OpenDetails() {
    if (tile == nullptr || !adminTileDataPopUp) return;
    if (IsQueued(tileDataPopUp.Get())) {
        // When this dialog closes, the waiting card is filled again from the tile it holds and
        // taken out of the queue. The captured Ref is tested because the card may be gone by then.
        OnPopUpClose.Subscribe(tileDataPopUp.Get(), [card = tileDataPopUp] {
            if (!card) return;
            if (const Tile* held = card->GetActualTile()) card->SetTileData(*held);
            if (PopUpManager* manager = PopUpManager::instance()) manager->RemoveIfExistPopUp(card.Get());
        });
    }
    dialog::Play("Close");
    adminTileDataPopUp->actualplayer = adminPlayer;
    // A mortgage or pay-off changes the group: the dialog is filled again.
    adminTileDataPopUp->onMortgageChanged = [this, opened = tile, neighbors = neighborTiles] {
        if (GetObject().IsActiveSelf()) SetPopUpData(*opened, neighbors);
    };
    if (PopUpManager* manager = PopUpManager::instance())
        for (const engine::Ref<PopUp>& sent : sentLastOnDetails)
            if (IsQueued(sent.Get())) manager->SendPopUpLast(sent.Get());
    // Opened last, once the callback is in place and the listed dialogs have moved to the back of
    // the queue.
    adminTileDataPopUp->OpenDataForMortgage(*tile, true);
}

} // namespace popups
