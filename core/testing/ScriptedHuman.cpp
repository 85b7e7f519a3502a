/*
 * Plays the human seats by turning match events into random decisions drawn from the host's
 * generator. Listen connects the events; their handlers mostly queue work on the host rather than
 * act inside the event, so each queued step looks at the match again when it runs. Decide is the
 * centre of a turn: it pays bail, settles debt, tries an operation or moves on, and queues itself
 * again until it throws or ends the turn. A proposed trade breaks that loop, and waitingForAnswer
 * with answerBeforeMove carry what OnTradeAnswered needs to resume it.
 */
#include "core/testing/ScriptedHuman.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/Auction.h"
#include "core/Cards/ObtainableCard.h"
#include "core/Game.h"
#include "core/Neighbor.h"
#include "core/Offer.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Trade.h"
#include "core/Utils.h"
#include "core/host/HostProtocol.h"
#include "core/testing/HeadlessHost.h"

namespace {

// Returns a copy, so the caller can draw an index from it and then change the player's own tile
// list without disturbing it.
template <typename T>
std::vector<T*> Filter(const std::vector<T*>& items, auto keep) {
    std::vector<T*> kept;
    std::copy_if(items.begin(), items.end(), std::back_inserter(kept), keep);
    return kept;
}

} // namespace

// Both bounds can come up, which is why callers pass size() - 1 as the upper one and must rule out
// an empty list first.
std::int32_t ScriptedHuman::Draw(std::int32_t low, std::int32_t high) {
    return host.Random().Between(low, high);
}

// Draws one of 100 values: Chance(25) holds for 0 to 24, Chance(0) never does.
bool ScriptedHuman::Chance(std::int32_t percent) { return Draw(0, 99) < percent; }

// Two steps: the host first defers the call, and only when that runs is the decision handed back
// to it. Players are captured by reference in these decisions, so they must outlive the queue.
void ScriptedHuman::Later(std::function<void()> decision) {
    host.DelayedMethod([this, decision = std::move(decision)] { host.HandBack(decision); });
}

void ScriptedHuman::Listen(Game& match) {
    const auto& seats = match.GetPlayers();
    if (std::all_of(seats.begin(), seats.end(), [](const auto& seat) { return seat->IsIA(); })) return;
    connections.Listen(Game::onStartTurnBeforeMove, [this](Game& game) {
        Player& player = game.GetActualPlayer();
        if (!player.IsIA()) OnTurnStart(player);
    });
    // A person who lost during his own move does not throw again.
    connections.Listen(Game::onDoubleDice, [this](Game& game) {
        Player& player = game.GetActualPlayer();
        if (!player.IsIA() && !player.HasLost()) OnTurnStart(player);
    });
    connections.Listen(Game::onStartTurnAfterMove, [this](Game& game) {
        Player& player = game.GetActualPlayer();
        if (!player.IsIA()) OnAfterMove(player);
    });
    connections.Listen(Game::onEmptyObtainable, [this](Game& game, const PlayerActions& actions, ObtainableTile&) {
        Player& player = game.GetActualPlayer();
        if (!player.IsIA()) OnUnowned(player, actions);
    });
    // Rent and company fees share one handler; the test is on the payer, whoever owns the
    // property.
    auto paid = [this](Player& occupier, Player& owner, std::int32_t amount, ObtainableTile&) {
        if (!occupier.IsIA()) OnPaid(occupier, owner, amount);
    };
    connections.Listen(Game::onPayRent, paid);
    connections.Listen(Game::onPayCompany, paid);
    connections.Listen(Game::onAuctionPlayerTurnStarted, [this](Player& bidder) {
        if (!bidder.IsIA()) OnAuctionTurn(bidder);
    });
    connections.Listen(Game::onPlayerMakesOffer, [this](const std::shared_ptr<Trade>& trade) {
        if (!trade->GetToPlayerOffer().GetPlayer().IsIA()) OnOffer(trade);
    });
    // Accepted and refused trades both let the proposer go on. No seat is checked here, because
    // OnTradeAnswered compares the proposer with the one it waits for.
    auto answered = [this](const std::shared_ptr<Trade>& trade) { OnTradeAnswered(trade); };
    connections.Listen(Game::onPlayerAcceptsOffer, answered);
    connections.Listen(Game::onPlayerRefusesOffer, answered);
    connections.Listen(Game::onPlayerHasNegativeCash, [this](Player& player) {
        if (!player.IsIA() && !player.HasLost()) OnDebt(player);
    });
}

void ScriptedHuman::OnTurnStart(Player& player) {
    Later([this, &player] { Decide(player, true); });
}

void ScriptedHuman::OnAfterMove(Player& player) {
    Later([this, &player] { Decide(player, false); });
}

// Each path out of here must leave something that carries the turn on: a throw, the end of the
// turn, a queued Decide or a trade awaiting its answer. Only a decision that no longer applies, or
// one made while an auction runs, returns without doing so.
void ScriptedHuman::Decide(Player& player, bool beforeMove) {
    Game& game = host.GetGame();
    if (&game.GetActualPlayer() != &player || player.HasLost()) return;
    // A decision queued before the move (true) is stale once the player has moved (true), and one
    // queued for after the move (false) is stale while he has not (false), so equal values mean
    // the wrong phase.
    if (game.ActualPlayerHasMoved() == beforeMove) return; // that phase is over
    // The turn buttons are behind the auction board; its end hands back and
    // raises the phase again.
    if (game.GetActualAuction() != nullptr) return;

    // The last jailed turn offers no roll: the bail is paid first.
    if (beforeMove && player.IsJailed() && (player.GetJailedTurns() == 1 || Chance(20))) game.PayToExitJail(player);
    // Comes after the bail, which may have taken the cash below 0. The rest of the turn waits for
    // a new decision, since settling can end in bankruptcy.
    if (player.GetCash() < 0) {
        SettleDebt(player);
        if (!player.HasLost()) Later([this, &player, beforeMove] { Decide(player, beforeMove); });
        return;
    }
    // Drawn afresh in each decision, so a player may try several operations in one phase; three
    // times in four he goes on with the turn.
    if (Chance(25)) {
        // A proposed trade waits for its answer; anything else goes on next frame.
        answerBeforeMove = beforeMove;
        if (!TryOperation(player)) Later([this, &player, beforeMove] { Decide(player, beforeMove); });
        return;
    }
    if (!beforeMove) {
        game.EndTurn();
        return;
    }
    if (player.CanUseTrickDices() && Chance(10)) {
        // The trick dice choose a move of 3 to 11 tiles.
        const std::int32_t first = Draw(1, 5);
        // The second face is bounded by the first to keep the sum in range: a first face of 1
        // allows 2 to 6 (sums 3 to 7), a first face of 5 allows 1 to 6 (sums 6 to 11).
        const std::array<std::int32_t, 2> faces{first, Draw(std::max(1, 3 - first), std::min(6, 11 - first))};
        // A refused trick throw falls through to the ordinary roll, so the turn still moves on.
        if (host.GetProtocol().ThrowTrickDice(player, faces)) return;
    }
    host.RollDice(player);
}

// The four operations are equally likely. False also covers an operation that found nothing to do
// or was refused; the caller then simply decides again.
bool ScriptedHuman::TryOperation(Player& player) {
    Game& game = host.GetGame();
    const auto& owned = player.GetOwnedTiles();
    switch (Draw(0, 3)) {
    case 0: {
        const auto free = Filter(owned, [](const ObtainableTile* tile) { return !tile->IsMortgaged(); });
        if (!free.empty())
            game.Mortgage(player, *free[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(free.size()) - 1))]);
        return false;
    }
    case 1: {
        const auto redeemable = Filter(owned, [&player](const ObtainableTile* tile) {
            // Strictly less: a tile whose mortgage price equals the cash is not a candidate.
            return tile->IsMortgaged() && tile->GetMortgagePrice() < player.GetCash();
        });
        if (!redeemable.empty())
            game.UnMortgage(
                player,
                *redeemable[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(redeemable.size()) - 1))]);
        return false;
    }
    case 2:
        Build(player);
        return false;
    default:
        return ProposeTrade(player);
    }
}

// Picks one fully owned group without mortgages, then one street in it, and asks for a single
// extra building. Any check that fails leaves the group as it was.
void ScriptedHuman::Build(Player& player) {
    Game& game = host.GetGame();
    std::vector<const Neighbor*> groups;
    for (const ObtainableTile* tile : player.GetOwnedTiles()) {
        const Neighbor* group = tile->GetNeighbor();
        if (tile->AsBuilding() == nullptr || group == nullptr || !group->IsOwner(player)) continue;
        const bool mortgaged = std::any_of(group->GetTiles().begin(), group->GetTiles().end(),
                                           [](const Tile* street) { return street->AsObtainable()->IsMortgaged(); });
        // A group turns up once for each of its streets the player owns; keeping it once gives
        // every group the same chance.
        if (!mortgaged && std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
    }
    if (groups.empty()) return;
    const Neighbor& group = *groups[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(groups.size()) - 1))];

    // The building dialog: one more building on a street, evened by the preview.
    Tile* chosen =
        group.GetTiles()[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(group.GetTiles().size()) - 1))];
    BuildingTile& street = *chosen->AsBuilding();
    if (street.GetAmountBuilt() >= street.GetMaxAmountBuilt()) return;
    Constructions request;
    // The request holds target counts for the whole group, not additions, so streets left alone
    // must carry their present count.
    for (const Tile* tile : group.GetTiles()) request[tile] = tile->AsBuilding()->GetAmountBuilt();
    request[chosen] = street.GetAmountBuilt() + 1;
    if (!group.CanBuild(player, request, 0)) return;
    // Summed after CanBuild, over every street, from the difference between requested and present
    // counts. Two streets raised by one building each at 100 apiece cost 200.
    std::int32_t price = 0;
    for (const Tile* tile : group.GetTiles())
        price += (request[tile] - tile->AsBuilding()->GetAmountBuilt()) * tile->AsBuilding()->GetPricePerBuild();
    if (player.CanUseFreeBuilding() && Chance(50))
        host.MoveCashSilently({&player}, [&] { game.UseOneTimeFreeBuilding(player, street); });
    group.Build(game, player, request, price);
}

bool ScriptedHuman::ProposeTrade(Player& player) {
    Game& game = host.GetGame();
    std::vector<Player*> partners;
    // A partner without tiles is left out, since the wanted tile is drawn from his list and an
    // empty one has no valid index.
    for (const auto& other : game.GetPlayers())
        if (other.get() != &player && !other->HasLost() && !other->GetOwnedTiles().empty())
            partners.push_back(other.get());
    if (partners.empty()) return false;
    Player& partner = *partners[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(partners.size()) - 1))];
    const auto& theirs = partner.GetOwnedTiles();
    ObtainableTile* wanted = theirs[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(theirs.size()) - 1))];

    Offer::Tiles given;
    const auto& mine = player.GetOwnedTiles();
    if (!mine.empty() && Chance(50))
        given.push_back(mine[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(mine.size()) - 1))]);
    Offer::Cards cards;
    if (!player.GetCards().empty() && Chance(30)) cards.push_back(player.GetCards().front());
    // The offer is capped by both the cash and the wanted tile's price: with 300 in cash and a
    // price of 200 it lies between 0 and 200. Without positive cash it is 0.
    const std::int32_t cash = player.GetCash() > 0 ? Draw(0, std::min(player.GetCash(), wanted->GetPrice())) : 0;

    auto trade = std::make_shared<Trade>(game, Offer(player, std::move(given), std::move(cards), cash),
                                         Offer(partner, {wanted}, {}, 0));
    // Set before the trade is proposed, so an answer raised during the call already finds its
    // proposer. If the match does not take the trade, no answer is awaited and the mark is
    // cleared.
    waitingForAnswer = &player;
    if (game.Trade(trade)) return true;
    waitingForAnswer = nullptr;
    return false;
}

void ScriptedHuman::OnTradeAnswered(const std::shared_ptr<Trade>& trade) {
    // Trades proposed by other seats raise the same events and are ignored here.
    if (waitingForAnswer == nullptr || &trade->GetFromPlayerOffer().GetPlayer() != waitingForAnswer) return;
    Player& player = *waitingForAnswer;
    // Cleared, and the phase copied, before the decision is queued, because that decision may
    // propose another trade and set both again.
    waitingForAnswer = nullptr;
    const bool beforeMove = answerBeforeMove;
    Later([this, &player, beforeMove] { Decide(player, beforeMove); });
}

void ScriptedHuman::OnOffer(const std::shared_ptr<Trade>& trade) {
    host.DelayedMethod([this, trade] {
        // A trade that can no longer be made is refused, so the proposer hears an answer.
        if (!Chance(50) || !trade->AcceptOffer()) trade->RefuseOffer();
    });
}

void ScriptedHuman::OnUnowned(Player& player, const PlayerActions& actions) {
    // The queued decision owns a copy of the choices, which it needs both to outlast the event and
    // to shuffle them.
    Later([this, &player, choices = PlayerActions(actions)]() mutable {
        Game& game = host.GetGame();
        if (&game.GetActualPlayer() != &player) return;
        // The property card's buttons do nothing while an auction board is open.
        if (game.GetActualAuction() != nullptr) {
            // Queues itself again for as long as the auction lasts, so the choice is postponed and
            // not lost.
            OnUnowned(player, choices);
            return;
        }
        Utils::ShuffleList(choices, host.Random());
        // The first choice that reports success ends the search; the shuffle makes that order
        // random.
        for (const auto& action : choices)
            if (action->DoAction(game)) return;
        host.Fault("no choice on the unowned property applies");
    });
}

// A leader passes; anyone else raises or forfeits, as far as his cash and the bids so far allow.
void ScriptedHuman::OnAuctionTurn(Player& player) {
    host.DelayedMethod([this, &player] {
        const std::shared_ptr<Auction> running = host.GetGame().GetActualAuction();
        if (running == nullptr || &running->GetActualPlayer() != &player) return;
        host.GetProtocol().Bid([this, &player](Auction& auction) {
            const std::int32_t highest = auction.GetMinBid();
            const bool leads = auction.HasBids() && auction.HasBiggestBid(player);
            const bool canBid = player.GetCash() > highest;
            // With cash in hand and no bid made yet, forfeiting is not offered, so a player who
            // can bid must then open.
            const bool canForfeit = player.GetCash() <= 0 || (auction.HasBids() && !leads);
            if (leads) {
                auction.PassBid(player);
            } else if (canBid && (!canForfeit || Chance(60))) {
                // A raise uses at most a quarter of the cash above the highest bid: 1000 against
                // 200 gives bids of 201 to 400. The floor of 1 covers small margins, such as 203
                // against 200, and still stays within the cash.
                const std::int32_t room = std::max(1, (player.GetCash() - highest) / 4);
                auction.PlaceBid(player, highest + Draw(1, room));
            } else if (canForfeit) {
                auction.Forfeit(player);
            } else {
                host.Fault("a bidder with nothing the auction accepts");
            }
        });
    });
}

void ScriptedHuman::OnPaid(Player& occupier, Player& owner, std::int32_t amount) {
    // The half payment is tested inside the callback, so it counts only if still available when
    // the host runs it.
    host.HandBack([this, &occupier, &owner, amount] {
        if (!occupier.CanUseOneTimeHalfPay() || !Chance(50)) return;
        host.MoveCashSilently({&occupier, &owner}, [&] { host.GetGame().UseOneTimeHalfPay(occupier, amount, &owner); });
    });
}

void ScriptedHuman::OnDebt(Player& player) {
    // Decide may have settled the debt by the time this runs; the loop in SettleDebt then does
    // nothing.
    host.DelayedMethod([this, &player] { SettleDebt(player); });
}

void ScriptedHuman::SettleDebt(Player& player) {
    Game& game = host.GetGame();
    while (player.GetCash() < 0 && !player.HasLost()) {
        // Filtered afresh in each pass, so a tile mortgaged in the one before drops out. The loop
        // ends when the cash reaches 0 or more, or in bankruptcy once no tile is left.
        const auto free =
            Filter(player.GetOwnedTiles(), [](const ObtainableTile* tile) { return !tile->IsMortgaged(); });
        // Now and then a player gives up with tiles still unmortgaged, so that bankruptcy with
        // property is played too.
        if (free.empty() || Chance(5)) {
            game.SetBankrupt(player);
            return;
        }
        if (!game.Mortgage(player,
                           *free[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(free.size()) - 1))])) {
            host.Fault("mortgaging an own unmortgaged property was refused");
            // Bankruptcy after the fault ends the debt; trying again could draw the same refused
            // tile without end.
            game.SetBankrupt(player);
            return;
        }
    }
}
