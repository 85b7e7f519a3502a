#pragma once
// The building and mortgage dialog over the match. For a street whose whole
// colour group the acting player owns with no tile mortgaged, each street of
// the group gets a plus and a minus button on the board; every press evens
// the proposal out by the group's rule, draws it on the board and shows its
// cost; the build button carries it out (asking first whether to spend the
// one-time free building while the player still holds it). The details
// button opens the tile's card with the owner's mortgage or pay-off. Every
// hiding of the dialog puts the real buildings back on the board, hides the
// tile marks, makes the seats' sheet buttons live again and returns the
// camera to its starting pose; while it shows, the camera buttons step the
// camera over the board or turn it to the token on turn. The acting player is
// the player on turn unless the screen set another (a debtor, a bidder).

#include "core/Neighbor.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/PopUp.h"

#include <cstdint>
#include <vector>

class Player;
class Tile;

namespace popups {

class AdminTileDataPopUp;
class MatchScreen;
class TileDataPopUp;

class AdminPopUp : public PopUp {
public:
    // The building panel: prices, total cost and the build button.
    engine::Ref<engine::SceneObject> BuildLayout;
    // Tinted with the tile colour.
    engine::Ref<engine::Image> nameHolder;
    engine::Ref<engine::Text> tileName, housePrice, hotelPrice, totalCostPrice;
    engine::Ref<engine::Button> buildButton, detailsButton;
    // Its "buildBtn" and "deactiveBuildBtn" triggers.
    engine::Ref<engine::Animator> buildButtonAnim;
    engine::Ref<AdminTileDataPopUp> adminTileDataPopUp;
    // The free-building question.
    engine::Ref<engine::SceneObject> specialBuildPopUp;
    engine::Ref<engine::Button> useButton, dontUseButton;
    MatchScreen* gameViewController = nullptr;
    // The property card, reopened after this dialog when it was waiting as
    // the details open; the dialogs sent behind the details.
    engine::Ref<TileDataPopUp> tileDataPopUp;
    std::vector<engine::Ref<PopUp>> sentLastOnDetails;

    // Fills the dialog for `tile` and the other tiles of its group.
    void SetPopUpData(const Tile& tile, const std::vector<const Tile*>& neighbors);
    // One building more or less proposed on a street of the group.
    void AddBuildHouse(const Tile& street);
    void RemoveBuildHouse(const Tile& street);
    // Carries the proposal out and closes; false when nothing was built.
    bool Build();
    // The map's counts as a proposal, or (canceled) the real buildings.
    void Draw(const Constructions& buildings, bool canceled);
    // Closes the tile card when it is open; else closes the dialog (only
    // while shown), then draws `finalBuilds` as a proposal when given.
    void Close(const Constructions* finalBuilds);
    // The base close; every hiding cleans up as the one above does.
    using PopUp::Close;
    void CloseWithoutSaving() { Close(nullptr); }
    // Hides the build buttons and puts the real buildings back.
    void Reset();
    void OpenSpecialCardPopUp();
    // The camera one tile view forward or back.
    void MoveToRight();
    void MoveToLeft();
    void SetAdminPlayer(Player* player) { adminPlayer = player; }
    Player* GetAdminPlayer() const { return adminPlayer; }

    std::int32_t GetTotalPrice() const { return totalPrice; }
    const Constructions& GetProposal() const { return buildingsDictionary; }

    void OnDisable() override;

private:
    Player& ActingPlayer() const;
    bool ShowsBuildingPanel(const Tile& tile) const;
    void ShowBuildButtons(const Tile& street);
    void Press(const Tile& street, std::int32_t change);
    void SetCost();
    void WireBuildButtons();
    bool PaidBuild();
    bool FreeBuild();
    void FlyCost(Player& player);
    void OpenDetails();
    // What every hiding of the dialog undoes.
    void CleanUp();

    const Tile* tile = nullptr;
    std::vector<const Tile*> neighborTiles;
    const Neighbor* neightbor = nullptr;
    std::vector<const Tile*> guiTiles;
    Constructions startBuildingsDictionary, buildingsDictionary;
    std::int32_t totalPrice = 0;
    bool moreThanOneHouse = false;
    Player* adminPlayer = nullptr;
};

} // namespace popups
