#pragma once
// The trade dialog of a match on one device. The offering player picks a
// partner among the others still in the match, puts properties of either
// side into the offer by tapping them on a mini-board of the 40 tiles, adds
// cash for either side, and submits the trade. The addressee, at the same
// device, then accepts, refuses, or refuses and answers with a counter-offer,
// which opens the composition again with the sides' roles swapped. A
// computer player's offer to a person opens the dialog on that offer. Offers
// carry no cards. The match screen shows the message panel for every offer
// and closes the dialog when an offer is answered.

#include "core/Offer.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "popups/OfferElement.h"
#include "popups/PlayerToNegotiate.h"
#include "popups/PopUp.h"
#include "popups/TradeTileDataPopUp.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ObtainableTile;
class Player;
class Trade;

namespace popups {

class MatchScreen;

class TradePopUp : public PopUp {
public:
    // What one side of the dialog shows (left: the offering side as shown,
    // right: the other side).
    struct SideView {
        engine::Ref<engine::Text> name, cashText, plusCashText;
        engine::Ref<engine::Image> banner;
        engine::Ref<engine::SceneObject> dataLayout, offerLayout;
        engine::Ref<engine::Button> cashButton;
    };

    MatchScreen* gameViewController = nullptr;
    // The partner list: one entry per seat index of the match.
    engine::Ref<engine::SceneObject> playerSelectLayout, white_foregroung;
    std::vector<engine::Ref<PlayerToNegotiate>> playersToNegotiate;
    engine::Ref<engine::Animator> tradePopupAnim;
    SideView fromPlayerView, toPlayerView;
    engine::Prefab offerElement_Prefab;
    // The mini-board, by board position; a check box's first child is its mark.
    std::vector<engine::Ref<engine::SceneObject>> tokenHolders;
    std::vector<engine::Ref<engine::Button>> ownedTokens, btn_tileCheckBox;
    engine::Prefab checkBox;
    // The centre of the mini-board: the tile last tapped.
    engine::Ref<engine::SceneObject> centerImageBoard;
    engine::Ref<engine::Image> tileTopHolder, iconBoard, nameHolderImage;
    engine::Ref<engine::Text> tileName;
    engine::Ref<engine::Button> more_detailsbtn;
    engine::Ref<TradeTileDataPopUp> tradeTileDataPopUp;
    engine::Ref<engine::Button> offerButton, cancelButton, crossButton;
    engine::Ref<engine::Text> offerText, cancelText;
    // The cash panel, and the reason a typed amount is refused.
    engine::Ref<engine::SceneObject> bidPanel;
    engine::Ref<engine::InputField> newOfferAmount;
    engine::Ref<engine::Animator> bidPopuAnim;
    engine::Ref<engine::Text> amountRefused;
    // Who offered to whom, and the notice that an offer no longer holds.
    engine::Ref<engine::SceneObject> messagePopUp;
    engine::Ref<engine::Text> fromPlayerOffered, toPlayerGetOffered;
    engine::Ref<engine::SceneObject> offerNoLongerValid;
    engine::Ref<engine::SceneObject> counterofferPopup;
    engine::Ref<engine::Button> acceptCounteroffer, rejectCounteroffer;

    // A trade offered by the player on turn, or by `offering` (a player in debt).
    void Init();
    void Init(Player& offering);
    // A computer player's offer to a person, waiting for his answer.
    void OpenOfferFromIA(std::shared_ptr<Trade> received);
    void OpenMessagePopUp();
    void CloseMessagePopUp();
    // Takes the chips away, then closes; nothing on a dialog already closed.
    bool Close() override;
    // Back to the partner list.
    void ClearToPlayerLayout();

    // Bound to the cash panel's buttons.
    void CashButtonAccept();
    void CashButtonCancel() { CloseBidPanel(); }
    void CloseBidPanel();

    const std::shared_ptr<Trade>& GetTrade() const { return trade; }

private:
    struct Side {
        Player* player = nullptr;
        Offer::Tiles tiles;
        Offer::Cards cards;
        std::int32_t cash = 0;
        engine::Ref<OfferElement> cashOfferElement;
    };

    // Composing (TradePopUp.cpp).
    void FillPartnerList(Player& offering);
    void StartTrade(Player& partner);
    void ShowSides();
    void HidePartnerList();
    void MakeOffer();
    void MakeCounterOffer();
    void AnswerButtons();
    void Accept();
    void AskCounterOffer();
    void RefuseAndClose();
    void WriteMessage();
    void ClearToInit();
    void FillReceivedOffer(std::shared_ptr<Trade> received);
    void SetSideData(const SideView& view, const Player& player);

    // The offer's chips and the mini-board (TradeOfferChips.cpp).
    Side& SideOf(const Player& player);
    const SideView& ViewOf(const Side& side) const;
    void SetButtonsToAddTiles(int index, ObtainableTile& tile, Side& side);
    void AddTile(Side& side, ObtainableTile& tile);
    void SetCheckBox(int index);
    engine::SceneObject* MarkOf(int index) const;
    // The check box's mark, made from the template when it has none.
    engine::SceneObject& EnsureMark(int index);
    void OfferElemntCloseButton(Side& side, ObtainableTile& tile);
    void OpenTileCenterImage(ObtainableTile& tile);
    void OpenCashOffer(Side& side);
    void AddCashChip(Side& side, std::int32_t amount);
    OfferElement& MakeChip(Side& side, const std::string& text, engine::Color color);
    void DropChip(OfferElement& chip);
    void BindCashButtons();
    void BindTilesOfBothSides();
    // The chips and cash buttons; the mini-board's boxes and tokens.
    void Lock();
    void LockBoard();
    void SetChipsInteractable(bool interactable);
    void CheckForCanOffer();
    int PositionOf(const ObtainableTile& tile) const;

    Side fromSide, toSide;
    Side* cashOfferPlayer = nullptr;
    std::vector<engine::Ref<OfferElement>> offerElements;
    std::shared_ptr<Trade> trade;
    bool isCounterOffer = false;
};

} // namespace popups
