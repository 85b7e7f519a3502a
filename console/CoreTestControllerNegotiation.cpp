// The negotiation panel: composing an offer from the tiles and cash of both
// sides, proposing it, and answering or countering an offer that arrived.
#include "console/CoreTestController.h"

#include "console/WholeNumber.h"
#include "core/Offer.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Trade.h"

#include <algorithm>

namespace console {

namespace {

constexpr std::string_view kStartNegotiation =
    "Inicie la negociación desde los botones de turno antes de pasar al panel de negociación.";
constexpr std::string_view kNoTileId = "No hay ningún id escrito.";
constexpr std::string_view kNotObtainable = "No es un tile obtenible.";
constexpr std::string_view kNoSuchPlayer = "El jugador no existe o esta mal escrito.";
constexpr std::string_view kPlayerLost = "El jugador ya ha perdido.";

// Keeps the list free of duplicates: adding a tile twice or removing an absent one does nothing.
// After push_back the iterator is no longer valid, but the second test stops at !add before using
// it.
void Change(std::vector<ObtainableTile*>& tiles, ObtainableTile& tile, bool add) {
    const auto found = std::find(tiles.begin(), tiles.end(), &tile);
    if (add && found == tiles.end()) tiles.push_back(&tile);
    if (!add && found != tiles.end()) tiles.erase(found);
}

} // namespace

void CoreTestController::AddFrom() { ChangeFromTiles(true); }
void CoreTestController::RemoveFrom() { ChangeFromTiles(false); }
void CoreTestController::AddTo() { ChangeToTiles(true); }
void CoreTestController::RemoveTo() { ChangeToTiles(false); }

// The name must match exactly, including case, and the first match wins. Players who have lost are
// found too, so callers check HasLost themselves.
Player* CoreTestController::PlayerNamed(std::string_view name) const {
    for (Player* player : playersList)
        if (player->GetName() == name) return player;
    return nullptr;
}

// The property typed into a negotiation's tile field, which is emptied; none,
// with the refusal logged, outside a negotiation or for anything else.
ObtainableTile* CoreTestController::TypedNegotiationProperty(engine::InputField& field) {
    if (NoMatch()) return nullptr;
    if (!negotiating) {
        Message(kStartNegotiation);
        return nullptr;
    }
    // The text is copied because the field is emptied before the number is parsed. The field is
    // cleared even when the text turns out to be invalid.
    const std::string typed = field.GetText();
    if (typed.empty()) {
        Message(kNoTileId);
        return nullptr;
    }
    field.SetText("");
    Tile* tile = TypedTile(typed);
    // TypedTile has already logged why it refused, so no second message is added here.
    if (!tile) return nullptr;
    ObtainableTile* property = tile->AsObtainable();
    if (!property) Message(kNotObtainable);
    return property;
}

void CoreTestController::ChangeFromTiles(bool add) {
    ObtainableTile* property = TypedNegotiationProperty(*negotiationTileIdFromInput);
    if (!property) return;
    // Only the proposing side's own tiles can go in this list. After an offer has arrived,
    // fromPlayer is the player who sent it, not necessarily the one on turn.
    if (property->GetOwner() != fromPlayer) {
        Message("No es el dueño del tile.");
        return;
    }
    Change(negotiationFromTiles, *property, add);
    RefreshNegotiationFromTiles();
    RefreshNegotiationToTiles();
}

// Handles the receiving side, whose player is known only by the name typed in the panel. The tile
// field is read and emptied first, so if the name is then refused the tile has to be typed again.
void CoreTestController::ChangeToTiles(bool add) {
    ObtainableTile* property = TypedNegotiationProperty(*negotiationTileIdToInput);
    if (!property) return;
    if (negotiationOfferToInput->GetText().empty()) {
        Message("No ha escrito el nombre del jugador al que va a ofrecer.");
        return;
    }
    Player* named = PlayerNamed(negotiationOfferToInput->GetText());
    if (!named) {
        Message(kNoSuchPlayer);
        return;
    }
    toPlayer = named;
    if (toPlayer->HasLost()) {
        Message(kPlayerLost);
        return;
    }
    if (property->GetOwner() != toPlayer) {
        Message("No es el dueño del tile.");
        return;
    }
    Change(negotiationToTiles, *property, add);
    RefreshNegotiationFromTiles();
    RefreshNegotiationToTiles();
}

// An empty field means no cash and gives 0. Text that is not a whole number, or a negative such as
// -5, gives nothing after its refusal has been logged.
std::optional<std::int32_t> CoreTestController::TypedCash(const engine::InputField& field) {
    if (field.GetText().empty()) return 0;
    const std::optional<std::int32_t> cash = TypedNumber(field);
    if (cash && *cash < 0) {
        Message("El dinero de una oferta no puede ser negativo.");
        return std::nullopt;
    }
    return cash;
}

// Both fields are parsed before either result is stored, so a bad second field leaves both stored
// amounts unchanged.
bool CoreTestController::ReadNegotiationCash() {
    const std::optional<std::int32_t> from = TypedCash(*negotiationCashFromInput);
    if (!from) return false;
    const std::optional<std::int32_t> to = TypedCash(*negotiationCashToInput);
    if (!to) return false;
    negotiationFromCash = *from;
    negotiationToCash = *to;
    return true;
}

// Builds the trade with the proposer's side first and hands it to the match. It does not touch
// actualTrade, which OnPlayerMakesOffer sets when the offer is announced. The tiles are copied
// into the offers, so that handler may overwrite the console's lists even while this call is still
// using them.
void CoreTestController::Propose(Player& from, const std::vector<ObtainableTile*>& fromTiles, std::int32_t fromCash,
                                 Player& to, const std::vector<ObtainableTile*>& toTiles, std::int32_t toCash) {
    auto trade = std::make_shared<Trade>(*game, Offer(from, Offer::Tiles(fromTiles.begin(), fromTiles.end()), {}, fromCash),
                                         Offer(to, Offer::Tiles(toTiles.begin(), toTiles.end()), {}, toCash));
    if (!game->Trade(std::move(trade))) Message("No se puede negociar con uno mismo.");
}

// The same button sends a draft or accepts an arrived offer, and makingOffer tells which.
void CoreTestController::NegotiationAccept() {
    if (NoMatch()) return;
    if (!negotiating) {
        Message(kStartNegotiation);
        return;
    }
    // When negotiating is set and makingOffer is not, an offer has arrived and actualTrade is set,
    // so it is used without a null check.
    if (!makingOffer) {
        // A failed acceptance leaves the negotiation open. After a successful one, the handler of
        // onPlayerAcceptsOffer does the reset.
        if (!actualTrade->AcceptOffer())
            Message("La oferta ya no se puede aceptar: alguno de los dos ya no tiene lo que ofrece.");
        return;
    }
    if (!ReadNegotiationCash()) return;
    // The receiver is still unknown if none of their tiles was ever added, as in an offer that
    // asks only for cash, so the typed name is looked up here.
    if (!toPlayer) toPlayer = PlayerNamed(negotiationOfferToInput->GetText());
    if (!toPlayer) {
        Message(kNoSuchPlayer);
        return;
    }
    // A player who has lost holds nothing and answers nothing.
    if (toPlayer->HasLost()) {
        Message(kPlayerLost);
        return;
    }
    Propose(*fromPlayer, negotiationFromTiles, negotiationFromCash, *toPlayer, negotiationToTiles, negotiationToCash);
}

void CoreTestController::NegotiationRefuse() {
    if (NoMatch()) return;
    if (!negotiating) {
        Message(kStartNegotiation);
        return;
    }
    // Refusing an arrived offer goes through the trade, and the handler of onPlayerRefusesOffer
    // then clears the panel.
    if (!makingOffer) {
        actualTrade->RefuseOffer();
        return;
    }
    // A draft was never announced, so no event will clear it and the reset is done here.
    ResetNegotiation();
    Message("La oferta ha sido rechazada.");
    Panels();
}

void CoreTestController::NegotiationCounterOffer() {
    if (NoMatch()) return;
    if (!negotiating) {
        Message(kStartNegotiation);
        return;
    }
    // A first draft can be open with no offer received, and then there is nothing to counter.
    if (!actualTrade) {
        Message("No hay ninguna oferta para contraofertar.");
        return;
    }
    if (!ReadNegotiationCash()) return;
    // The sides swap, so the receiver becomes the proposer while each player keeps their own tiles
    // and cash. If A offered 100 for B's 50, the unchanged counter-offer has B giving 50 and A
    // giving 100.
    Propose(*toPlayer, negotiationToTiles, negotiationToCash, *fromPlayer, negotiationFromTiles, negotiationFromCash);
}

// Ends a negotiation by clearing both the state and the widgets. makingOffer is left alone, since
// Negotiation and OnPlayerMakesOffer set it whenever they set negotiating.
void CoreTestController::ResetNegotiation() {
    actualTrade.reset();
    negotiationFromTiles.clear();
    negotiationToTiles.clear();
    negotiationFromCash = 0;
    negotiationToCash = 0;
    negotiating = false;
    fromPlayer = nullptr;
    toPlayer = nullptr;
    // Each widget is tested because this also runs from event handlers, where a panel may lack
    // some of them.
    for (engine::InputField* field :
         {negotiationTileIdFromInput.Get(), negotiationCashFromInput.Get(), negotiationOfferToInput.Get(),
          negotiationTileIdToInput.Get(), negotiationCashToInput.Get()})
        if (field) field->SetText("");
    for (engine::Text* text : {negotiationTilesFromText.Get(), negotiationTilesToText.Get()})
        if (text) text->SetText("");
}

// Board indices start at 0 but are shown from 1, so index 4 reads "N°5". That is the same number
// TypedTile accepts, so the tester can type back what is shown.
std::string CoreTestController::TilesText(const std::vector<ObtainableTile*>& tiles) const {
    std::string text;
    for (const ObtainableTile* tile : tiles) {
        if (!text.empty()) text += ", ";
        text += "N°" + std::to_string(tile->GetBoardIndex() + 1) + " " + tile->GetTitleId();
    }
    return text;
}

void CoreTestController::RefreshNegotiationFromTiles() {
    if (negotiationTilesFromText) negotiationTilesFromText->SetText(TilesText(negotiationFromTiles));
}

void CoreTestController::RefreshNegotiationToTiles() {
    if (negotiationTilesToText) negotiationTilesToText->SetText(TilesText(negotiationToTiles));
}

} // namespace console
