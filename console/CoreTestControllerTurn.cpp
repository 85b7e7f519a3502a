// The console's turn commands: the throws, the end of the turn, bankruptcy,
// the payments and the bail, the purchase or auction of a landing, bidding
// and the mortgages. Each checks the turn first and refuses with a line.
#include "console/CoreTestController.h"

#include "console/WholeNumber.h"
#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Auction.h"
#include "core/IAPlayer.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

#include <array>

namespace console {

namespace {

constexpr std::string_view kOutOfOrder = "Les dije que sigan el orden correcto -.-";
constexpr std::string_view kNothingToAuction = "No hay nada para subastar, les dije que sigan el orden correcto -.-";
constexpr std::string_view kBidTooLow = "La oferta debe ser mayor que la oferta mínima.";
constexpr std::string_view kNotAnOwner = "No es el dueño del tile.";
constexpr std::string_view kNoTileId =
    "Debe poner algún id, les dije que sigan el orden correcto, esto no es para testear interfaz... :@";
constexpr std::int32_t kLowestFace = 1;
constexpr std::int32_t kHighestFace = 6;

std::string Text(std::int32_t number) { return std::to_string(number); }

} // namespace

// Gives the first reason the turn can't go on, or nothing when it can. The returned views point to
// string literals, which outlive the call; a view of a string built here would dangle.
std::optional<std::string_view> CoreTestController::TurnOrderRefusal(bool beforeRoll) const {
    // Holding either action is enough to block, which is why ForgetPendingChoice drops both
    // together.
    if (actualBuyTileAction || actualAuctionTileAction)
        return "Debe comprar o subastar, les dije que sigan el orden correcto -.-";
    if (payingRent) return "Debe pagar la renta, les dije que sigan el orden correcto -.-";
    if (actualAuction) return "Se encuentra en subasta, les dije que sigan el orden correcto -.-";
    // The end of a turn asks only for the checks above. Having moved is an obstacle to a throw but
    // a requirement for EndTurn.
    if (!beforeRoll) return std::nullopt;
    if (game->ActualPlayerHasMoved()) return "El jugador ya se ha movido.";
    // The last jailed turn offers no roll (the match's own jail check).
    if (OnTurn().IsJailed() && OnTurn().GetJailedTurns() == 1)
        return "Debe pagar la fianza para poder jugar, ya no quedan oportunidades para obtener dados dobles.";
    return std::nullopt;
}

// Returns true when the throw must not go ahead, with the reason logged. NoMatch is tested first
// because the turn checks use the game and the player on turn.
bool CoreTestController::RefusedBeforeRoll() {
    if (NoMatch()) return true;
    const std::optional<std::string_view> refusal = TurnOrderRefusal(true);
    if (refusal) Message(*refusal);
    return refusal.has_value();
}

void CoreTestController::NotAWholeNumber(std::string_view text) {
    if (text.empty())
        Message("Debe ingresar un número entero.");
    else
        Message("\"" + std::string(text) + "\" no es un número entero.");
}

// An empty result means the refusal is already in the log, so callers simply return.
std::optional<std::int32_t> CoreTestController::TypedNumber(const engine::InputField& field) {
    const std::optional<std::int32_t> number = WholeNumber::Parse(field.GetText());
    if (!number) NotAWholeNumber(field.GetText());
    return number;
}

// Turns a typed number, counted from 1, into a tile. On a board of 40, 1 gives index 0 and 40
// gives index 39, while 0 and 41 are refused with the valid range.
Tile* CoreTestController::TypedTile(std::string_view text) {
    const std::optional<std::int32_t> number = WholeNumber::Parse(text);
    if (!number) {
        NotAWholeNumber(text);
        return nullptr;
    }
    const auto& board = game->GetBoard();
    // The test against 1 comes first, so a negative number is never cast to an unsigned size.
    if (*number < 1 || static_cast<std::size_t>(*number) > board.size()) {
        Message("No hay ningún tile N°" + Text(*number) + ", los tiles van del 1 al " +
                Text(static_cast<std::int32_t>(board.size())) + ".");
        return nullptr;
    }
    // The board keeps ownership, and the caller gets a plain pointer to use while the match lasts.
    return board[static_cast<std::size_t>(*number - 1)].get();
}

void CoreTestController::ThrowDices() {
    if (RefusedBeforeRoll()) return;
    Player& player = OnTurn();
    // The braces fix the order of evaluation, so the first number drawn is always the first die.
    const std::array<std::int32_t, 2> dice{host->Draw(kLowestFace, kHighestFace),
                                           host->Draw(kLowestFace, kHighestFace)};
    // The faces are logged before the throw is carried out, so this line comes ahead of whatever
    // the move itself logs.
    Log("El jugador " + player.GetName() + " a obtenidos los dados: " + Text(dice[0]) + " y " + Text(dice[1]) + "\n\n");
    host->GetProtocol().Throw(player, dice);
    // The walk has placed the player only now.
    Panels();
}

void CoreTestController::ThrowMagicDices() {
    if (RefusedBeforeRoll()) return;
    Player& player = OnTurn();
    // This is checked before the field is read, so a player with no trick dice left is told so
    // whatever was typed.
    if (!player.CanUseTrickDices()) {
        Message("El jugador ya ha utilizado dados mágicos.");
        return;
    }
    const std::optional<std::int32_t> sum = TypedNumber(*throwMagicDicesInput);
    if (!sum) return;
    // The limits are for the sum of both dice and come from the host, so they are not tied to the
    // face limits used by the other throws.
    if (*sum < host->MinDice() || *sum > host->MaxDice()) {
        Message("Los dados mágicos deben sumar entre " + Text(host->MinDice()) + " y " + Text(host->MaxDice()) + ".");
        return;
    }
    Log("Dados lanzados: " + throwMagicDicesInput->GetText() + "\n\n");
    // The whole sum goes in the first entry and 0 in the second: a typed 8 becomes {8, 0}.
    // ThrowTrickDice is used instead of Throw, so the pair is not handled as two ordinary faces.
    const std::array<std::int32_t, 2> dice{*sum, 0};
    host->GetProtocol().ThrowTrickDice(player, dice);
    Panels();
}

void CoreTestController::ThrowHardcodedDices() {
    if (RefusedBeforeRoll()) return;
    // The fields are read one after the other, so if both are wrong only the first is reported.
    const std::optional<std::int32_t> first = TypedNumber(*throwHardcodedDicesInput1);
    if (!first) return;
    const std::optional<std::int32_t> second = TypedNumber(*throwHardcodedDicesInput2);
    if (!second) return;
    // Each face must be from 1 to 6, but equal faces are allowed, so a tester can force doubles
    // with 3 and 3.
    for (const std::int32_t face : {*first, *second}) {
        if (face < kLowestFace || face > kHighestFace) {
            Message("Cada dado debe valer entre " + Text(kLowestFace) + " y " + Text(kHighestFace) + ".");
            return;
        }
    }
    Log("Dados lanzados: " + throwHardcodedDicesInput1->GetText() + " y " + throwHardcodedDicesInput2->GetText() +
        "\n\n");
    const std::array<std::int32_t, 2> dice{*first, *second};
    host->GetProtocol().Throw(OnTurn(), dice);
    Panels();
}

// Opens a draft with the player on turn as proposer. It doesn't consult TurnOrderRefusal, so a
// negotiation can begin while a payment or a purchase is pending, for instance to raise cash.
void CoreTestController::Negotiation() {
    if (NoMatch()) return;
    negotiating = true;
    makingOffer = true;
    fromPlayer = &OnTurn();
    Message("Inicio negociación, usar panel de botones de negociación para continuar negociando o continue con el "
            "turno.");
}

// Only raises a flag, which the start of the next human turn lowers again.
void CoreTestController::Administrate() {
    if (NoMatch()) return;
    administrating = true;
    Message("Inicio administración, usar panel de botones de administración para continuar administrando o continue "
            "con el turno.");
}

void CoreTestController::EndTurn() {
    if (NoMatch()) return;
    // Passing false leaves out the checks that matter only to a throw, so a player who has moved
    // is not refused for it.
    if (const std::optional<std::string_view> refusal = TurnOrderRefusal(false)) {
        Message(*refusal);
        return;
    }
    if (!game->ActualPlayerHasMoved()) {
        Message("Aún no se movió el player, les dije que sigan el orden correcto -.-");
        return;
    }
    game->EndTurn();
}

// No turn order is checked, so a player can go bankrupt with a payment, a purchase or an auction
// still open.
void CoreTestController::Bankrupt() {
    if (NoMatch()) return;
    game->SetBankrupt(OnTurn());
}

// Forgets the debt and releases the hold that OnPaymentDue placed for a human payer. It may run
// with no debt pending, as it does at the start of each turn.
void CoreTestController::ClearPayment() {
    payingRent = false;
    payRentOccupier = nullptr;
    payRentOwner = nullptr;
    payRentRent = 0;
    payRentTile = nullptr;
    if (host) host->HoldShown(false);
}

// Acknowledges a debt: it logs the amount, clears the record and lets the turn go on. It moves no
// cash itself.
void CoreTestController::Pay() {
    if (NoMatch()) return;
    if (!payingRent) {
        Message(kOutOfOrder);
        return;
    }
    // The amount and the tile must be read before ClearPayment, which sets them to 0 and null.
    Log("Ha pagado " + Text(payRentRent) + " por el tile " + payRentTile->GetTitleId() + ".\n");
    Message("Utilize los botones de turno para continuar.");
    ClearPayment();
    // This comes last, when payingRent is already false and TurnOrderRefusal no longer blocks on
    // the payment.
    OnEndTurnBeforeMove();
}

void CoreTestController::PayHalf() {
    if (NoMatch()) return;
    if (!payingRent) {
        Message(kOutOfOrder);
        return;
    }
    if (!OnTurn().CanUseOneTimeHalfPay()) {
        Message("Ya uso pagar 50%.");
        return;
    }
    Player& occupier = *payRentOccupier;
    Player* owner = payRentOwner;
    const std::int32_t amount = payRentRent;
    // A tax has no owner, so only the payer is listed. For rent the owner is listed too, because
    // their cash changes as well.
    std::vector<Player*> payers{&occupier};
    if (owner) payers.push_back(owner);
    // The lambda captures locals by reference, so it has to be run before this method returns.
    host->MoveCashSilently(payers, [&] { game->UseOneTimeHalfPay(occupier, amount, owner); });
    Log("Ha utilizado pagar el 50%.\n");
    // Integer division drops the odd unit, so a debt of 25 is logged as 12.
    Log("Ha pagado " + Text(amount / 2) + " por el tile " + payRentTile->GetTitleId() + ".\n");
    Message("Utilize los botones de turno para continuar.");
    ClearPayment();
    OnEndTurnBeforeMove();
}

void CoreTestController::PayBail() {
    if (NoMatch()) return;
    Player& player = OnTurn();
    if (!player.IsJailed()) {
        Message(kOutOfOrder);
        return;
    }
    Message("Pago fianza.");
    game->PayToExitJail(player);
    // A computer player has no tester to press the throw button, so its turn is restarted here
    // once the bail is paid. A human goes on with the turn buttons.
    if (IAPlayer* computer = player.AsIA()) computer->OnStartTurnBeforeMove(*game);
}

// Buying and auctioning are two answers to one choice, so both go together; a leftover one would
// keep blocking the turn.
void CoreTestController::ForgetPendingChoice() {
    actualBuyTileAction.reset();
    actualAuctionTileAction.reset();
}

void CoreTestController::Buy() {
    if (NoMatch()) return;
    if (!actualBuyTileAction) {
        Message("No hay nada para comprar, les dije que sigan el orden correcto -.-");
        return;
    }
    // A purchase the rules refuse (the price is above the cash) leaves the
    // choice open: the tile can still go to auction.
    if (!actualBuyTileAction->DoAction(*game)) {
        Message("No se pudo comprar el tile, verifique el dinero que tiene.");
        return;
    }
    // Reached only after a successful purchase, so a refused one still has its auction action.
    ForgetPendingChoice();
    Panels();
}

void CoreTestController::Auction() {
    if (NoMatch()) return;
    if (!actualAuctionTileAction) {
        Message(kNothingToAuction);
        return;
    }
    // The local copy keeps the action alive once the member is reset. The choice is forgotten
    // before the action runs, so events raised by the auction don't find it still pending.
    const std::shared_ptr<StartAuctionAction> action = actualAuctionTileAction;
    ForgetPendingChoice();
    action->DoAction(*game);
}

void CoreTestController::Bid() {
    if (NoMatch()) return;
    if (!actualAuction) {
        Message(kNothingToAuction);
        return;
    }
    if (auctionCashInput->GetText().empty()) {
        Message("Debe poner algún valor, les dije que sigan el orden correcto, esto no es para testear interfaz... :@");
        return;
    }
    const std::optional<std::int32_t> amount = TypedNumber(*auctionCashInput);
    if (!amount) return;
    // The sum is made in 64 bits so that adding 1 to a very large bid can't overflow.
    if (*amount <= static_cast<std::int64_t>(actualAuction->GetMinBid()) + 1) {
        Message(kBidTooLow);
        return;
    }
    Log("Ha ofertado: " + Text(*amount) + "\n\n");
    // The amount is captured by value, so the callable doesn't depend on this method's locals. The
    // bidder is asked of the auction when the callable runs and need not be the player on turn.
    host->GetProtocol().Bid([bid = *amount](::Auction& auction) { auction.PlaceBid(auction.GetActualPlayer(), bid); });
}

void CoreTestController::Forfeit() {
    if (NoMatch()) return;
    if (!actualAuction) {
        Message(kNothingToAuction);
        return;
    }
    Message("Se ha retirado de la subasta.");
    // As with a bid, the one who withdraws is the auction's current bidder, not the player on
    // turn.
    host->GetProtocol().Bid([](::Auction& auction) { auction.Forfeit(auction.GetActualPlayer()); });
}

// The property typed into the mortgage field when the player on turn owns it;
// none, with the refusal logged, otherwise.
ObtainableTile* CoreTestController::TypedOwnPropertyToMortgage(std::string_view notObtainable) {
    if (NoMatch()) return nullptr;
    if (mortgageTileId->GetText().empty()) {
        Message(kNoTileId);
        return nullptr;
    }
    // Unlike the negotiation's tile fields, this one is not emptied, so the same tile can be
    // mortgaged and unmortgaged without typing it again.
    Tile* tile = TypedTile(mortgageTileId->GetText());
    if (!tile) return nullptr;
    ObtainableTile* property = tile->AsObtainable();
    if (!property) {
        Message(notObtainable);
        return nullptr;
    }
    // Ownership is checked against the player on turn, so other players' tiles can't be mortgaged
    // from this panel.
    if (property->GetOwner() != &OnTurn()) {
        Message(kNotAnOwner);
        return nullptr;
    }
    return property;
}

// The shared lookup has already logged any refusal, including that of no match, so a null result
// needs no message. Only the mortgage state is left to check.
void CoreTestController::Mortgage() {
    ObtainableTile* property = TypedOwnPropertyToMortgage("No se puede hipotecar un tile que no es obtenible.");
    if (!property) return;
    if (property->IsMortgaged()) {
        Message("El tile ya esta hipotecado.");
        return;
    }
    game->Mortgage(OnTurn(), *property);
    Message("Ha hipotecado el tile + " + property->GetTitleId() + ".");
}

void CoreTestController::Unmortgage() {
    ObtainableTile* property = TypedOwnPropertyToMortgage("No se puede deshipotecar un tile que no es obtenible.");
    if (!property) return;
    // The opposite check to Mortgage: only a tile that is mortgaged now goes on to the match.
    if (!property->IsMortgaged()) {
        Message("El tile no esta hipotecado.");
        return;
    }
    game->UnMortgage(OnTurn(), *property);
    Message("Ha deshipotecado el tile + " + property->GetTitleId() + ".");
}

void CoreTestController::CleanLog() {
    // The logger is optional, and without one there is nothing to clear.
    if (logger) logger->Clear();
}

} // namespace console
