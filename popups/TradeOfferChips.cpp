// The trade dialog's offer: the properties put in from the mini-board, each
// side's cash from the cash panel, and the chip that shows each of them.
#include "popups/TradePopUp.h"

#include "core/Player.h"
#include "core/PersistenceHelper.h"
#include "core/Tiles/ObtainableTile.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "popups/ButtonActions.h"
#include "popups/DialogTexts.h"
#include "popups/MatchScreen.h"
#include "popups/TypedAmount.h"

#include <algorithm>
#include <optional>

namespace popups {

using dialog::Bind;
using dialog::Show;

namespace {

// Cash has no band colour, so its chip gets a plain white swatch.
constexpr engine::Color kCashChip{1, 1, 1, 1};

} // namespace

// Compares addresses, and any player other than the first side's counts as the second side. Pass
// only one of the two traders.
TradePopUp::Side& TradePopUp::SideOf(const Player& player) { return &player == fromSide.player ? fromSide : toSide; }

// Also compares addresses, so pass the member itself. A copy of fromSide would get the other
// side's view.
const TradePopUp::SideView& TradePopUp::ViewOf(const Side& side) const {
    return &side == &fromSide ? fromPlayerView : toPlayerView;
}

// Gives -1 for a tile without a place on the mini-board. With 40 holders, position 39 is kept and
// 40 becomes -1. Only tokenHolders is checked, so the token and check box lists must be at least
// as long.
int TradePopUp::PositionOf(const ObtainableTile& tile) const {
    const int position = gameViewController->GetTilePosition(tile);
    return position >= 0 && position < static_cast<int>(tokenHolders.size()) ? position : -1;
}

// ---- Properties

void TradePopUp::BindTilesOfBothSides() {
    for (Side* side : {&fromSide, &toSide})
        for (ObtainableTile* tile : side->player->GetOwnedTiles())
            if (const int position = PositionOf(*tile); position >= 0) SetButtonsToAddTiles(position, *tile, *side);
}

// Both listeners add first and then toggle the mark. On the first tap the tile is added with its
// chip and the mark goes on. On the second, AddTile finds the tile and makes no chip, and
// SetCheckBox sees the active mark and closes the existing one. The listeners keep references to
// the tile and the side, so both must outlive the binding.
void TradePopUp::SetButtonsToAddTiles(int index, ObtainableTile& tile, Side& side) {
    Show(tokenHolders[index], true);
    Show(btn_tileCheckBox[index], true);
    btn_tileCheckBox[index]->SetInteractable(true);
    dialog::TintFace(ownedTokens[index], dialog::ColorOf(*side.player));
    ownedTokens[index]->SetInteractable(true);
    Bind(ownedTokens[index], [this, index, &tile, &side] {
        OpenTileCenterImage(tile);
        AddTile(side, tile);
        SetCheckBox(index);
    });
    Bind(btn_tileCheckBox[index], [this, index, &tile, &side] {
        AddTile(side, tile);
        SetCheckBox(index);
    });
}

void TradePopUp::AddTile(Side& side, ObtainableTile& tile) {
    dialog::Play("Selected2");
    // A tile can be in a side's offer only once, however often it is tapped.
    if (std::find(side.tiles.begin(), side.tiles.end(), &tile) == side.tiles.end()) {
        side.tiles.push_back(&tile);
        OfferElement& chip = MakeChip(side, dialog::TitleOf(tile), gameViewController->BandColorOf(tile));
        // The chip carries its board position, by which SetCheckBox finds it again.
        chip.SetIndex(PositionOf(tile));
        Bind(chip.elementCloseButton, [this, &side, &tile, &chip] {
            dialog::Play("Close");
            OfferElemntCloseButton(side, tile);
            // Read before DropChip closes the chip. A position of -1 has no check box, so the mark
            // is looked up only from 0 upwards.
            const int position = chip.GetIndex();
            DropChip(chip);
            if (engine::SceneObject* mark = position >= 0 ? MarkOf(position) : nullptr) mark->SetActive(false);
        });
    }
    CheckForCanOffer();
}

// Removes the tile from the list and hides its centre picture, but leaves chip and mark to the
// caller. A tile that is not in the offer changes neither list nor picture.
void TradePopUp::OfferElemntCloseButton(Side& side, ObtainableTile& tile) {
    const auto found = std::find(side.tiles.begin(), side.tiles.end(), &tile);
    if (found != side.tiles.end()) {
        side.tiles.erase(found);
        Show(centerImageBoard, false);
    }
    CheckForCanOffer();
}

// The mark is recognised only by being the box's first child, so nothing else may be placed there.
// Gives null for an empty reference or a box that has not been marked yet.
engine::SceneObject* TradePopUp::MarkOf(int index) const {
    const engine::Ref<engine::Button>& box = btn_tileCheckBox[index];
    return box && box->GetObject().GetChildCount() > 0 ? &box->GetObject().GetChild(0) : nullptr;
}

// Creates the mark on first use. Later it is only switched on and off, so a box never collects
// several.
engine::SceneObject& TradePopUp::EnsureMark(int index) {
    if (engine::SceneObject* mark = MarkOf(index)) return *mark;
    engine::SceneObject& mark = GetRuntime().Instantiate(checkBox, &btn_tileCheckBox[index]->GetObject());
    mark.GetComponent<engine::RectTransform>()->Stretch();
    return mark;
}

void TradePopUp::SetCheckBox(int index) {
    engine::SceneObject* mark = MarkOf(index);
    if (mark == nullptr || !mark->IsActiveSelf()) {
        EnsureMark(index).SetActive(true);
        return;
    }
    // A second tap takes the tile back out.
    const auto chip = std::find_if(offerElements.begin(), offerElements.end(), [this, index](const auto& element) {
        return element && element != fromSide.cashOfferElement && element != toSide.cashOfferElement &&
               element->GetIndex() == index;
    });
    // Clicking the chip's own close button runs the same steps as a tap on it, so tile list, chip
    // and mark change together.
    if (chip != offerElements.end()) (*chip)->elementCloseButton->Click();
}

void TradePopUp::OpenTileCenterImage(ObtainableTile& tile) {
    Show(centerImageBoard, true);
    const engine::Color band = gameViewController->BandColorOf(tile);
    dialog::Tint(tileTopHolder, band);
    dialog::Tint(iconBoard, band);
    dialog::Tint(nameHolderImage, band);
    dialog::Write(tileName, dialog::TitleOf(tile));
    Bind(more_detailsbtn, [this, &tile, band] {
        dialog::Play("Close");
        if (tradeTileDataPopUp) tradeTileDataPopUp->Open(tile, band);
    });
}

// ---- Cash

void TradePopUp::BindCashButtons() {
    for (Side* side : {&fromSide, &toSide}) {
        const engine::Ref<engine::Button>& button = ViewOf(*side).cashButton;
        if (!button) continue;
        button->SetInteractable(true);
        // The side pointer is captured by value, since the loop variable is gone by the time the
        // button is pressed.
        Bind(button, [this, side] { OpenCashOffer(*side); });
    }
}

// Both sides share one cash panel, so the side is remembered here for CashButtonAccept. A refusal
// left from an earlier entry is hidden first.
void TradePopUp::OpenCashOffer(Side& side) {
    dialog::Play("Selected2");
    cashOfferPlayer = &side;
    Show(amountRefused, false);
    Show(bidPanel, true);
}

void TradePopUp::CashButtonAccept() {
    dialog::Play("FbGood2");
    if (cashOfferPlayer == nullptr || !newOfferAmount) return;
    Side& side = *cashOfferPlayer;
    const std::optional<std::int32_t> amount = TypedAmount::Parse(newOfferAmount->GetText());
    const char* refusal = nullptr;
    // The empty result is tested first, so the amount is never read when parsing failed. With 500
    // in cash, 0 is invalid, 501 is above cash and 500 is accepted.
    if (!amount || *amount < 1)
        refusal = "TradeAmountInvalid";
    else if (*amount > side.player->GetCash())
        refusal = "TradeAmountAboveCash";
    // A refusal keeps the panel open for another try and leaves an earlier cash chip in place.
    if (refusal != nullptr) {
        engine::Log::Warning("Trade amount refused: " + newOfferAmount->GetText().substr(0, 16));
        dialog::Write(amountRefused, dialog::Localized(refusal));
        Show(amountRefused, true);
        CheckForCanOffer();
        return;
    }
    // Closes the old chip before the new amount is set, because its listener resets the side's
    // cash to 0. Offering 200 and then 300 thus leaves one chip of 300.
    if (side.cashOfferElement) side.cashOfferElement->elementCloseButton->Click();
    AddCashChip(side, *amount);
    CloseBidPanel();
    CheckForCanOffer();
}

void TradePopUp::AddCashChip(Side& side, std::int32_t amount) {
    side.cash = amount;
    OfferElement& chip = MakeChip(side, PersistenceHelper::ToMoneyFormat(amount), kCashChip);
    side.cashOfferElement = &chip;
    Bind(chip.elementCloseButton, [this, &side, &chip] {
        side.cash = 0;
        // Must be cleared before DropChip, whose check of the offer button counts this reference
        // as an offer.
        side.cashOfferElement = {};
        DropChip(chip);
    });
}

void TradePopUp::CloseBidPanel() {
    dialog::Play("Close");
    if (bidPopuAnim) bidPopuAnim->SetTrigger("out");
    // Hides the panel after the length of the animator's current state, or with a delay of 0 if
    // there is no animator.
    Invoke("CloseBidPanel", bidPopuAnim ? bidPopuAnim->GetCurrentStateInfo().length : 0,
           [this] { Show(bidPanel, false); });
}

// ---- Chips

OfferElement& TradePopUp::MakeChip(Side& side, const std::string& text, engine::Color color) {
    // Makes the chip in its side's layout and adds it to the shared list. The template must
    // contain an OfferElement. Binding the close button, and setting an index for a tile, is left
    // to the caller.
    engine::SceneObject& object = GetRuntime().Instantiate(offerElement_Prefab, ViewOf(side).offerLayout.Get());
    OfferElement& chip = *object.GetComponent<OfferElement>();
    dialog::Write(chip.elementName, text);
    dialog::Tint(chip.elementImage, color);
    offerElements.push_back(&chip);
    return chip;
}

// Takes the chip off the list before closing it, so that later passes over the list do not meet
// it. The caller must already have removed the tile or cash it stood for, or the offer button
// would still count it.
void TradePopUp::DropChip(OfferElement& chip) {
    std::erase_if(offerElements, [&chip](const engine::Ref<OfferElement>& element) { return element == &chip; });
    chip.Close();
    CheckForCanOffer();
}

void TradePopUp::SetChipsInteractable(bool interactable) {
    for (const engine::Ref<OfferElement>& chip : offerElements)
        if (chip && chip->elementCloseButton) {
            // A locked chip shows no close button at all.
            chip->elementCloseButton->SetInteractable(interactable);
            chip->elementCloseButton->GetObject().SetActive(interactable);
        }
}

// Freezes the offer itself: chips and cash buttons. The mini-board is locked separately by
// LockBoard.
void TradePopUp::Lock() {
    SetChipsInteractable(false);
    for (const SideView* view : {&fromPlayerView, &toPlayerView})
        if (view->cashButton) view->cashButton->SetInteractable(false);
}

// Hides the check boxes but leaves the tokens visible and dead to taps. SetButtonsToAddTiles
// undoes both for the tiles it binds.
void TradePopUp::LockBoard() {
    for (const engine::Ref<engine::Button>& box : btn_tileCheckBox) Show(box, false);
    for (const engine::Ref<engine::Button>& token : ownedTokens)
        if (token) token->SetInteractable(false);
}

// One tile, card or cash chip on either side is enough, so a one-sided offer can be sent. Cash
// counts through its chip and not through the amount.
void TradePopUp::CheckForCanOffer() {
    const auto offers = [](const Side& side) {
        return !side.tiles.empty() || !side.cards.empty() || static_cast<bool>(side.cashOfferElement);
    };
    if (offerButton) offerButton->SetInteractable(offers(fromSide) || offers(toSide));
}

} // namespace popups
