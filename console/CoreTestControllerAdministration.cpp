// The building panel: a colour group of the player on turn is loaded, the
// target building count of each of its streets is raised or lowered, and the
// targets are built evenly (with the one free building, when asked).
#include "console/CoreTestController.h"

#include "core/Player.h"
#include "core/Saturate.h"
#include "core/Tiles/BuildingTile.h"

namespace console {

namespace {

constexpr std::string_view kStartAdministration =
    "Inicie la administración desde los botones de turno antes de pasar al panel de administración.";
constexpr std::string_view kLoadGroup = "Cargue el vecindario antes de utilizar estos botones.";
constexpr std::string_view kBuildRefused =
    "No se pudo construir, verifique lo que intenta construir y el dinero que tiene.";

} // namespace

// Loads a group in steps that each refuse with their own line, and changes nothing until all have
// passed, so a refused selection leaves the previously loaded group in place.
void CoreTestController::Select() {
    if (NoMatch()) return;
    if (!administrating) {
        Message(kStartAdministration);
        return;
    }
    if (administrationTileIdInput->GetText().empty()) {
        Message("Debe ingresar un id de tile de vecindario para seleccionar.");
        return;
    }
    Tile* tile = TypedTile(administrationTileIdInput->GetText());
    // TypedTile has already logged why the text was refused, so nothing is added here.
    if (!tile) return;
    const BuildingTile* street = tile->AsBuilding();
    if (!street) {
        Message("El id ingresado no corresponde a un tile de construcción.");
        return;
    }
    if (street->GetOwner() != &OnTurn()) {
        Message("El jugador actual no es dueño del tile.");
        return;
    }
    const Neighbor* group = tile->GetNeighbor();
    // Owning the typed street is not enough, because building needs the whole group. The street is
    // tested first to give the more exact message.
    if (!group || !group->IsOwner(OnTurn())) {
        Message("El jugador actual no es dueño del vecindario.");
        return;
    }
    actualAdministrationNeighbor = group;
    // The old targets must go, since the price is summed over everything in this map. The new ones
    // start at the counts already built, so a freshly loaded group costs 0.
    actualAdministration.clear();
    for (const Tile* member : group->GetTiles()) actualAdministration[member] = member->AsBuilding()->GetAmountBuilt();
    RefreshAdministrationView();
    Message("Vecindario cargado correctamente.");
}

// True means the caller must stop, with the reason already logged. The functions below use the
// match and the loaded group unchecked and depend on this test having passed.
bool CoreTestController::RefusedWithoutGroup() {
    if (NoMatch()) return true;
    if (!administrating) {
        Message(kStartAdministration);
        return true;
    }
    if (!actualAdministrationNeighbor) {
        Message(kLoadGroup);
        return true;
    }
    return false;
}

void CoreTestController::ChangeTarget(std::size_t street, std::int32_t change) {
    if (RefusedWithoutGroup()) return;
    const std::vector<Tile*>& streets = actualAdministrationNeighbor->GetTiles();
    // The index counts from 0: a group of two streets has indexes 0 and 1, so the third pair of
    // buttons is refused for it.
    if (street >= streets.size()) {
        Message(street == 2 ? "El vecindario no tiene un 3er tile." : "El vecindario no tiene un 2do tile.");
        return;
    }
    std::int32_t& target = actualAdministration[streets[street]];
    // Adding in 64 bits and then saturating keeps a target at the 32-bit limit from wrapping round
    // when it is raised again.
    target = SaturateToInt32(static_cast<std::int64_t>(target) + change);
    // The even-building rule adjusts the targets; whether it would build is
    // only known when building.
    actualAdministrationNeighbor->CanBuild(OnTurn(), actualAdministration, GetActualConstructionPrice());
    RefreshAdministrationView();
}

void CoreTestController::Plus1() { ChangeTarget(0, 1); }
void CoreTestController::Minus1() { ChangeTarget(0, -1); }
void CoreTestController::Plus2() { ChangeTarget(1, 1); }
void CoreTestController::Minus2() { ChangeTarget(1, -1); }
void CoreTestController::Plus3() { ChangeTarget(2, 1); }
void CoreTestController::Minus3() { ChangeTarget(2, -1); }

std::optional<std::int32_t> CoreTestController::BuildTargets() {
    // Build writes into the request it is given, so it gets a copy; after a refusal the tester's
    // targets are still there to correct.
    Constructions targets = actualAdministration;
    if (!actualAdministrationNeighbor->Build(*game, OnTurn(), targets, GetActualConstructionPrice())) {
        Message(kBuildRefused);
        return std::nullopt;
    }
    // Build leaves the buildings added per street in the request.
    std::int32_t added = 0;
    // Streets that lost buildings do not offset those that gained: changes of 2 and -1 count as 2
    // added.
    for (const auto& [street, count] : targets)
        if (count > 0) added = SaturateToInt32(static_cast<std::int64_t>(added) + count);
    // A result of 0 is not a refusal: it means the build was accepted and added nothing, and
    // callers can tell it from the empty result.
    return added;
}

void CoreTestController::LeaveAdministration() {
    Message("Ha construído correctamente.");
    if (administrationTileIdInput) administrationTileIdInput->SetText("");
    for (const engine::Ref<engine::Text>& text : administrationTileIdTexts)
        if (text) text->SetText("");
    actualAdministration.clear();
    actualAdministrationNeighbor = nullptr;
    // With the mode off, the building buttons are refused until administration is begun again from
    // the turn buttons.
    administrating = false;
}

void CoreTestController::Build() {
    if (RefusedWithoutGroup()) return;
    if (BuildTargets()) LeaveAdministration();
}

void CoreTestController::BuildWithFreeBuilding() {
    if (RefusedWithoutGroup()) return;
    Player& player = OnTurn();
    // Tested before anything is built, because a build that went through is not undone here.
    if (!player.CanUseFreeBuilding()) {
        Message("El jugador ya ha utilizado construcción gratis.");
        return;
    }
    const std::optional<std::int32_t> added = BuildTargets();
    if (!added) return;
    // Nothing built, nothing refunded: the bonus stays.
    if (*added == 0) {
        Message(kBuildRefused);
        return;
    }
    // The whole price has been paid by now, and the bonus gives money back for one building. The
    // group's first street is passed whichever streets were built. This must come before
    // LeaveAdministration, which clears the group pointer.
    BuildingTile& first = *actualAdministrationNeighbor->GetTiles().front()->AsBuilding();
    host->MoveCashSilently({&player}, [&] { game->UseOneTimeFreeBuilding(player, first); });
    LeaveAdministration();
    // No event announces the refund.
    Panels();
}

std::int32_t CoreTestController::GetActualConstructionPrice() const {
    std::int64_t price = 0;
    for (const auto& [street, target] : actualAdministration) {
        const BuildingTile& building = *street->AsBuilding();
        // A lowered target counts against the price. With a building price of 100, going from 1 to
        // 3 adds 200 and going from 2 to 1 takes away 100, giving 100 in all; the sum can be
        // negative.
        price += (static_cast<std::int64_t>(target) - building.GetAmountBuilt()) * building.GetPricePerBuild();
    }
    return SaturateToInt32(price);
}

void CoreTestController::RefreshAdministrationView() {
    if (!actualAdministrationNeighbor) return;
    const std::vector<Tile*>& streets = actualAdministrationNeighbor->GetTiles();
    // The loop stops at the shorter of the two lists, so a group with more streets than texts is
    // shown in part.
    for (std::size_t k = 0; k < streets.size() && k < administrationTileIdTexts.size(); ++k)
        if (administrationTileIdTexts[k])
            administrationTileIdTexts[k]->SetText(streets[k]->GetTitleId() +
                                                  " - buildings: " + std::to_string(actualAdministration[streets[k]]));
}

} // namespace console
