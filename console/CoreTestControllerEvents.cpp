// The console's answers to the match's events: a line in the event log, the
// console's own state, and the panels. The hand-backs are the protocol's.
#include "console/CoreTestController.h"

#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Auction.h"
#include "core/Cards/CashCard.h"
#include "core/Cards/MoveCard.h"
#include "core/IAPlayer.h"
#include "core/Offer.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/CompanyTile.h"
#include "core/Tiles/FreeParkingTile.h"
#include "core/Tiles/JailTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Tiles/TaxTile.h"
#include "core/Trade.h"
#include "core/Utils.h"

#include <algorithm>

namespace console {

namespace {

std::string Text(std::int32_t number) { return std::to_string(number); }

// Guards the static_cast to CashCard in OnPlayerGetCard. A type may be listed here only if its
// cards really are CashCard objects, because nothing checks the cast at run time; an unlisted type
// just gets no amount in the log.
bool IsCashCard(CardType type) {
    switch (type) {
    case CardType::Cash:
    case CardType::CardOrPay:
    case CardType::FromPlayersCash:
    case CardType::FromDicesCash:
    case CardType::PropertiesTax:
        return true;
    default:
        return false;
    }
}

} // namespace

// These handlers depend on running before the protocol's own handlers for the same events, which
// is why they are registered apart from SuscribeEvents. Moving one of them there would change
// which side sees the event first.
void CoreTestController::SubscribeAheadOfProtocol() {
    // The turn is announced before the match's jail check asks for the bail.
    Listen(Game::onStartTurnBeforeMove, [this](Game& match) { OnStartTurnBeforeMove(match.GetActualPlayer()); });
    // A payment is pending before the protocol paces its hand-back, so that
    // the hand-back waits for the tester's acknowledgement.
    auto rent = [this](Player& occupier, Player& owner, std::int32_t rent, ObtainableTile& tile) {
        // Rent and company charges share this lambda because both events carry the same four
        // arguments. The owner goes in by address since OnPaymentDue takes a pointer that may be
        // null.
        OnPaymentDue(occupier, &owner, rent, tile,
                     "Cayo en el casillero " + tile.GetTitleId() + " de " + owner.GetName() + ", debe pagar $" +
                         Text(rent) + "\nUsar panel de botones de pago para pagar.\n\n");
    };
    Listen(Game::onPayRent, rent);
    Listen(Game::onPayCompany, rent);
    // The event gives the tax as a negative amount; it is owed as a positive one, to nobody.
    Listen(Game::onPayTax, [this](Player& player, std::int32_t amount, TaxTile& tile) {
        // An event amount of -200 is stored and logged as 200, so Pay and PayHalf deal with
        // positive amounts whatever the source of the debt.
        const std::int32_t tax = Utils::Negate(amount);
        // The null receiver marks a debt to nobody. PayHalf later tests it and then lists the
        // payer alone among the players whose cash moves.
        OnPaymentDue(player, nullptr, tax, tile,
                     "Cayo en el casillero " + tile.GetTitleId() + ", debe pagar $" + Text(tax) +
                         "\nUsar panel de botones de pago para pagar.\n\n");
    });
    // A bid is judged before the protocol carries it out (and before what
    // that raises), so the log keeps the order of the bids.
    Listen(Game::onIaAuctionBid, [this](IAPlayer& player, std::int32_t cash) { OnIaAuctionBid(player, cash); });
    // A withdrawal needs only its log line here. The auction state held by the console changes
    // when onAuctionEnded arrives.
    Listen(Game::onIaAuctionForfeit,
           [this](IAPlayer& player) { Log("El jugador " + player.GetName() + " se ha retirado de la subasta.\n\n"); });
}

void CoreTestController::SuscribeEvents() {
    SubscribeTurns();
    SubscribeLandings();
    SubscribeDealings();
    SubscribeComputerRequests();
}

// Most of these handlers log first and then call Panels(). Those that change the console's own
// state do it in a separate method, such as OnStartTurnBeforeMove.
void CoreTestController::SubscribeTurns() {
    Listen(Game::onStartGame, [this](Game&) { Log("Juego empezado\n\n"); });
    Listen(Game::onEndTurnAfterMove,
           [this](Game& match) { Log("Fin de turno de: " + match.GetActualPlayer().GetName() + "\n\n"); });
    Listen(Game::onDoubleDice, [this](Game& match) {
        Log("Turno double, pasa a turno previo a dados nuevamente de: " + match.GetActualPlayer().GetName() + "\n\n");
        Panels();
    });
    Listen(Game::onJailed, [this](Player& player) {
        Log("El jugador " + player.GetName() + " ha ido a la carcel.Termino turno.\n\n");
        Panels();
    });
    Listen(Game::onJailedForDoubleDice, [this](Player& player) {
        Log("El jugador " + player.GetName() + " ha ido a la carcel por sacar varias veces dados dobles.\n\n");
        Log("Termino turno.\n\n");
        Panels();
    });
    Listen(Game::onFailedToExitJail, [this](Game& match) {
        Log("El jugador " + match.GetActualPlayer().GetName() + " no a podido salir de la carcel.\n\n");
        Panels();
    });
    Listen(Game::onSuccessToExitJail, [this](Game& match) {
        Log("El jugador " + match.GetActualPlayer().GetName() + " obtuvo dados dobles y logro salir de la carcel.\n\n");
        Panels();
    });
    Listen(Game::onMustPayJailBail, [this](Game&) {
        Log("Debe pagar la fianza para poder jugar, ya no quedan oportunidades para obtener dados dobles.\n\n");
        Panels();
    });
    Listen(Game::onPlayerBankrupt, [this](Player&) { Log("Declaro bancarota.\n\n"); });
    Listen(Game::onPlayerHasNegativeCash, [this](Player& player) {
        // The cash is read again when the event arrives, so a player who stands at 0 or more by
        // then gets no warning. A balance of exactly 0 does not count as negative.
        if (player.GetCash() >= 0) return;
        Log("El jugador " + player.GetName() +
            " tiene dinero negativo, debe administrar, negociar, vender o declararse en bancarota para continuar.\n\n");
        Panels();
    });
    Listen(Game::onEndGame, [this](Game&) {
        Log("Ha finalizado el juego.\n\n");
        // This runs inside a handler of onEndGame, so the call has to tolerate being made while
        // that event is still being raised. The closing line is already in the log by then.
        Game::UnSuscribeEventFromGame();
        Panels();
    });
}

// Clears what could still block the new turn. A buy or auction choice, or a payment, left over
// from the last turn would make TurnOrderRefusal reject every throw.
void CoreTestController::OnStartTurnBeforeMove(Player& player) {
    Log("Turno previo a dados de: " + player.GetName() + "\n\n");
    // What the last turn left waiting is over with it.
    ForgetPendingChoice();
    ClearPayment();
    // A computer player's turn stops here, after the pending choice and payment are gone. The
    // negotiating and administrating flags keep their values and the panels are not refreshed.
    if (player.IsIA()) return;
    negotiating = false;
    administrating = false;
    Panels();
}

void CoreTestController::SubscribeLandings() {
    Listen(Game::onEmptyObtainable,
           [this](Game&, const PlayerActions& actions, ObtainableTile& tile) { OnEmptyObtainable(actions, tile); });
    // The amount comes from the event and not from the tile's price, so the line shows what the
    // purchase reported.
    Listen(Game::onTileBought, [this](Game&, Player& player, ObtainableTile& tile, std::int32_t amount) {
        Log("El jugador " + player.GetName() + " ha comprado el casillero: " + tile.GetTitleId() + " por " +
            Text(amount) + ".\n\n");
        Panels();
    });
    Listen(Game::onPaySalary, [this](Player& player, std::int32_t salary) {
        Log("El jugador " + player.GetName() + " paso por el casillero de salario y gano " + Text(salary) + "\n\n");
        Panels();
    });
    Listen(Game::onPaySalaryLanded, [this](Player& player, std::int32_t salary) {
        Log("El jugador " + player.GetName() + " cayo en el casillero de salario y gano " + Text(salary) + "\n\n");
        Panels();
    });
    Listen(Game::onPlayerGetCard, [this](Player& player, Card& card) { OnPlayerGetCard(player, card); });
    // One lambda serves all five events. It is registered directly for the plain Tile event, while
    // the others wrap it because each passes its own tile type, which converts to Tile& in the
    // call. The wrappers hold it by copy, so they don't refer to this local after the method
    // returns.
    auto nothing = [this](Tile& tile) { Log("No paso nada. Caiste en: " + tile.GetTitleId() + "\n\n"); };
    Listen(Game::onNothingHappens, nothing);
    Listen(Game::onNothingHappensFreeParking, [nothing](FreeParkingTile& tile) { nothing(tile); });
    Listen(Game::onNothingHappensBuildingTile, [nothing](BuildingTile& tile) { nothing(tile); });
    Listen(Game::onNothingHappensCompanyTile, [nothing](CompanyTile& tile) { nothing(tile); });
    Listen(Game::onNothingHappensJailTile, [nothing](JailTile& tile) { nothing(tile); });
}

// Offers the tile to a human player by keeping the match's own action objects, which Buy and
// Auction run later. While either one is held, TurnOrderRefusal blocks both throwing and ending
// the turn.
void CoreTestController::OnEmptyObtainable(const PlayerActions& actions, ObtainableTile& tile) {
    Log("Cayo en casillero obtenible: " + tile.GetTitleId() + "\nVale: " + Text(tile.GetPrice()) + "\n");
    // Nothing is stored for a computer player, so its landing leaves no choice for the tester to
    // settle.
    if (!OnTurn().IsIA()) {
        Log("Utilice los botones de compra para comprarlo o subastarlo.\n\n");
        // The actions arrive as a mixed list, so the dynamic casts pick out the two kinds the
        // console has buttons for. Other kinds are ignored, and a second action of the same kind
        // would replace the first.
        for (const auto& action : actions) {
            if (auto buy = std::dynamic_pointer_cast<BuyTileAction>(action)) actualBuyTileAction = buy;
            if (auto auction = std::dynamic_pointer_cast<StartAuctionAction>(action)) actualAuctionTileAction = auction;
        }
    }
    Panels();
}

// Records one debt at a time, and a new one overwrites the last. The payer, receiver and tile are
// kept as plain pointers, so they must stay alive until ClearPayment; a null receiver means the
// money is owed to nobody.
void CoreTestController::OnPaymentDue(Player& payer, Player* receiver, std::int32_t amount, Tile& tile,
                                      const std::string& entry) {
    payingRent = true;
    payRentOccupier = &payer;
    payRentOwner = receiver;
    payRentRent = amount;
    payRentTile = &tile;
    // A computer player settles at once, so payingRent is set and cleared again within this call.
    // For anyone else the debt and the hold stay until Pay, PayHalf or the start of the next turn.
    if (payer.IsIA())
        Pay();
    else
        host->HoldShown(true);
    Log(entry);
}

void CoreTestController::OnPlayerGetCard(Player& player, Card& card) {
    Log("El jugador " + player.GetName() + " obtuvo la tarjeta " +
        PersistenceHelper::ToStringUnquoted(card.GetTitleId()) + "\n");
    // The card's type decides which cast is valid. A cash card works out its amount from the
    // match, so it is asked with the game; a card of any other type gets only the title line
    // above.
    if (IsCashCard(card.GetCardType()))
        Log("Ha obtenido " + Text(static_cast<CashCard&>(card).GetCash(*game)) + "\n\n");
    else if (card.GetCardType() == CardType::MoveAmount)
        Log("Se ha movido " + Text(static_cast<MoveCard&>(card).GetMoveAmount()) + "\n\n");
}

void CoreTestController::SubscribeDealings() {
    // Keeping the auction is what opens Bid and Forfeit, and it also makes TurnOrderRefusal block
    // throws and the end of the turn until onAuctionEnded releases it.
    Listen(Game::onAuctionStarted, [this](const std::shared_ptr<::Auction>& auction, Player& first) {
        Log("Ha iniciado una subasta por el casillero: " + auction->GetTile().GetTitleId() +
            ".\nEl primero en ofertar es: " + first.GetName() + ".\n\n");
        actualAuction = auction;
        if (auctionTileIdText) auctionTileIdText->SetText(auction->GetTile().GetTitleId());
        // GetMinBid is the bid to beat, so the label shows one more: with 50 it reads "Min bid:
        // 51". The text widgets are optional and are skipped when they are not set.
        if (auctionMinBidText) auctionMinBidText->SetText("Min bid: " + Text(auction->GetMinBid() + 1));
        Panels();
    });
    Listen(Game::onAuctionPlayerTurnStarted, [this](Player& bidder) {
        // With no auction held the highest bid counts as 0, so the log says 0 and the label says
        // 1.
        const std::int32_t highest = actualAuction ? actualAuction->GetMinBid() : 0;
        Log("Es el turno de " + bidder.GetName() +
            " para ofertar en la subasta.\nLa oferta actual es: " + Text(highest) + "\n\n");
        if (auctionMinBidText) auctionMinBidText->SetText("Min bid: " + Text(highest + 1));
        Panels();
    });
    // The winner may be null when nobody takes the tile, and the log then names "nadie".
    Listen(Game::onAuctionEnded, [this](Player* winner, ObtainableTile& tile, std::int32_t bid) {
        Log("El jugador " + (winner ? winner->GetName() : std::string("nadie")) + " gano la subasta, ofreciendo " +
            Text(bid) + " por el casillero " + tile.GetTitleId() + "\n\n");
        // Dropping the auction lets the turn go on, since TurnOrderRefusal refuses for as long as
        // it is held.
        actualAuction.reset();
        if (auctionTileIdText) auctionTileIdText->SetText("");
        if (auctionMinBidText) auctionMinBidText->SetText("Min bid: ");
        Panels();
    });
    Listen(Game::onPlayerMakesOffer, [this](const std::shared_ptr<Trade>& trade) { OnPlayerMakesOffer(trade); });
    // An accepted and a refused offer end the same way. The negotiation is reset before Panels()
    // so that the panels are refreshed from the cleared state.
    auto answered = [this](const std::string& entry) {
        Log(entry);
        ResetNegotiation();
        Panels();
    };
    Listen(Game::onPlayerAcceptsOffer,
           [answered](const std::shared_ptr<Trade>&) { answered("La oferta ha sido aceptada.\n\n"); });
    Listen(Game::onPlayerRefusesOffer,
           [answered](const std::shared_ptr<Trade>&) { answered("La oferta ha sido rechazada.\n\n"); });
    // Transfers, mortgages and payments between players get no log line from these handlers. They
    // only refresh the panels, which would otherwise go on showing the old state.
    Listen(Game::onPlayerGainsMoney, [this](Player&, std::int32_t) { Panels(); });
    Listen(Game::onPlayerMortgaged, [this](Player&, ObtainableTile&, std::int32_t) { Panels(); });
    Listen(Game::onPlayerUnmortaged, [this](Player&, ObtainableTile&, std::int32_t) { Panels(); });
    Listen(Game::onPlayerPaysAnotherPlayer, [this](Player&, Player&, std::int32_t) { Panels(); });
    Listen(Game::onPlayerGetsTilesFromBankrupt, [this](const std::vector<ObtainableTile*>& tiles, Player& player) {
        std::string entry =
            "El player " + player.GetName() + " obtuvo los siguientes tiles por bancarota de otro jugador.\n";
        // Each tile goes on its own line of a single entry, so the list can't be split by other
        // messages.
        for (const ObtainableTile* tile : tiles) entry += tile->GetTitleId() + "\n";
        Log(entry + "\n");
        Panels();
    });
}

// Loads an arrived offer into the negotiation panel, replacing whatever was being composed there.
// From then on Accept and Refuse answer this trade, and a counter-offer starts from its tiles and
// cash.
void CoreTestController::OnPlayerMakesOffer(const std::shared_ptr<Trade>& trade) {
    const Offer& from = trade->GetFromPlayerOffer();
    const Offer& to = trade->GetToPlayerOffer();
    negotiating = true;
    // With makingOffer false, NegotiationAccept and NegotiationRefuse act on actualTrade instead
    // of on a draft.
    makingOffer = false;
    actualTrade = trade;
    // Both sides, so that the answer (or a counter-offer) knows who they are.
    fromPlayer = &from.GetPlayer();
    toPlayer = &to.GetPlayer();
    // The tiles are copied, so adding or removing some for a counter-offer edits the console's
    // lists and leaves the arrived trade as it was.
    negotiationFromTiles.assign(from.GetTiles().begin(), from.GetTiles().end());
    negotiationToTiles.assign(to.GetTiles().begin(), to.GetTiles().end());
    negotiationFromCash = from.GetCash();
    negotiationToCash = to.GetCash();
    // NegotiationCounterOffer reads the cash back from these fields, where an empty one counts as
    // 0. Without filling them, countering an offer of 300 untouched would silently turn the 300
    // into 0.
    if (negotiationCashFromInput) negotiationCashFromInput->SetText(Text(negotiationFromCash));
    if (negotiationCashToInput) negotiationCashToInput->SetText(Text(negotiationToCash));
    // ChangeToTiles refuses to work without a name in this field, so it is filled in for a
    // counter-offer too.
    if (negotiationOfferToInput) negotiationOfferToInput->SetText(to.GetPlayer().GetName());
    RefreshNegotiationFromTiles();
    RefreshNegotiationToTiles();
    Panels();
    Log("Ha llegado una oferta de negociación para " + to.GetPlayer().GetName() + ".\n\n");
}

void CoreTestController::SubscribeComputerRequests() {
    Listen(Game::onIaThrowDices, [this](Game&) {
        Log("La ia ha tirado los dados.\n\n");
        Panels();
    });
    Listen(Game::onIaBuilt, [this](IAPlayer& player, const Constructions& constructions, std::int32_t amount) {
        OnIaBuilt(player, constructions, amount);
    });
    Listen(Game::onIaPaysToExitJail, [this](IAPlayer& player) {
        // The protocol pays the bail and resumes the computer player.
        Log("El jugador " + player.GetName() + " ha pagado para salir de la carcel.\n\n");
        Log("Pago fianza.\n\n");
        Panels();
    });
    Listen(Game::onIaBuyTile, [this](const std::shared_ptr<BuyTileAction>&, IAPlayer&) { Panels(); });
    Listen(Game::onIaStartAuction, [this](const std::shared_ptr<StartAuctionAction>&, IAPlayer&) { Panels(); });
    Listen(Game::onIaEndTurn, [this](IAPlayer&) { Panels(); });
}

// Logs what a computer player built, as one entry with a street per line and the total spent.
void CoreTestController::OnIaBuilt(IAPlayer& player, const Constructions& constructions, std::int32_t amount) {
    std::vector<const Tile*> built;
    // A street with nothing added is left out, so the entry names only those that gained a
    // building.
    for (const auto& [street, added] : constructions)
        if (added > 0) built.push_back(street);
    // Sorting by board index makes the listing independent of the order in which the constructions
    // are stored: streets at indices 11 and 3 are listed as 3, then 11.
    std::sort(built.begin(), built.end(),
              [](const Tile* a, const Tile* b) { return a->GetBoardIndex() < b->GetBoardIndex(); });
    std::string entry = "La ia " + player.GetName() + " a construído en:\n";
    for (const Tile* street : built) entry += street->GetTitleId() + "\n";
    Log(entry + "Gastando " + Text(amount) + ".\n\n");
    Panels();
}

void CoreTestController::OnIaAuctionBid(IAPlayer& player, std::int32_t cash) {
    // The auction takes a bid above its highest; the protocol places every
    // bid, so the line says what the auction will do with it.
    const std::shared_ptr<::Auction>& auction = game->GetActualAuction();
    // Against a highest bid of 100, a bid of 101 is logged as an offer and one of 100 as too low.
    // Without a current auction the bid is logged as too low as well.
    if (auction != nullptr && cash > auction->GetMinBid())
        Log("El jugador " + player.GetName() + " ha ofertado: " + Text(cash) + "\n\n");
    else
        Log("La oferta debe ser mayor que la oferta mínima.\n\n");
}

} // namespace console
