#include "core/IAPlayer.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "base/ThreadSpare.h"
#include "core/Actions/CardActions/CardAction.h"
#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Auction.h"
#include "core/Cards/Card.h"
#include "core/Cards/ObtainableCard.h"
#include "core/ComputerSeats.h"
#include "core/CoreLog.h"
#include "core/Game.h"
#include "core/Offer.h"
#include "core/Recycled.h"
#include "core/Saturate.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Trade.h"
#include "core/Utils.h"

namespace {

// value x (percent + 100) / 100, multiplied first and truncated toward zero.
std::int32_t ScaleByPercent(std::int32_t value, std::int32_t percent) {
  return SaturateToInt32(static_cast<std::int64_t>(value) * (percent + 100) / 100);
}

bool IsJailCard(const ObtainableCard& card) { return card.GetCardType() == CardType::Jail; }

// What one side of a trade is worth to the computer player: the prices of its
// properties, twice the bail for each jail card, and its cash.
std::int64_t OfferValue(const Offer& offer, std::int32_t bail) {
  std::int64_t value = offer.GetCash();
  for (const ObtainableTile* tile : offer.GetTiles()) value += tile->GetPrice();
  for (const ObtainableCard* card : offer.GetCards())
    if (IsJailCard(*card)) value += 2 * static_cast<std::int64_t>(bail);
  return value;
}

// Asks for `count` buildings on each street of `group` and nothing else. The
// request kept for the group names each street once from its first use on (a
// street named twice has one entry): Build and CanBuild change only counts.
void AskForEachStreet(Constructions& request, const Neighbor& group, std::int32_t count) {
  if (request.empty()) {
    for (const Tile* tile : group.GetTiles()) request[tile] = count;
    return;
  }
  for (auto& entry : request) entry.second = count;
}

// The kept answer while the holdings stay as they were found, else the one
// `find` gives now.
template <typename Kept, typename Find>
bool KeptWhileHoldingsStay(Kept& kept, Find find) {
  const std::uint64_t now = Player::HoldingsVersion();
  if (kept.version != now) {
    kept.value = find();
    kept.version = now;
  }
  return kept.value;
}

// A scratch list emptied for its next use; the first use makes room for an
// entry per tile of the board.
template <typename Entry>
std::vector<Entry>& Cleared(std::vector<Entry>& list, const Game& game) {
  if (list.capacity() == 0) list.reserve(game.GetBoard().size());
  list.clear();
  return list;
}

}  // namespace

// The computer players alive on this thread, by slot. A slot's generation
// changes when its player goes, so an older handle to it finds nobody.
class IAPlayer::Registry {
 public:
  static Handle Add(IAPlayer& player) {
    Storage& storage = Owned();
    if (storage.freeSlots.empty()) {
      storage.slots.push_back(Slot{&player, 0});
      Publish(storage);
      return Handle{static_cast<std::uint32_t>(storage.slots.size() - 1), 0};
    }
    const std::uint32_t slot = storage.freeSlots.back();
    storage.freeSlots.pop_back();
    storage.slots[slot].player = &player;
    return Handle{slot, storage.slots[slot].generation};
  }
  static void Remove(Handle handle) {
    Storage& storage = Owned();
    Slot& slot = storage.slots[handle.slot];
    slot.player = nullptr;
    ++slot.generation;
    storage.freeSlots.push_back(handle.slot);
  }
  static IAPlayer* Find(Handle handle) {
    if (handle.slot >= slotCount) return nullptr;
    const Slot& slot = slotTable[handle.slot];
    return slot.generation == handle.generation ? slot.player : nullptr;
  }

 private:
  struct Slot {
    IAPlayer* player;
    std::uint32_t generation;
  };
  struct Storage {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    ~Storage() {
      slotTable = nullptr;
      slotCount = 0;
    }
  };
  static Storage& Owned() {
    static thread_local Storage storage;
    return storage;
  }
  static void Publish(const Storage& storage) {
    slotTable = storage.slots.data();
    slotCount = storage.slots.size();
  }
  // What Find reads: plain values, without the thread's lazy initialisation.
  static inline thread_local constinit const Slot* slotTable = nullptr;
  static inline thread_local constinit std::size_t slotCount = 0;
};

namespace {

// The lists of the computer players gone on this thread (scratch lists,
// pending offers and landings), emptied and with their room, each player's
// kept together for a player made after them: match after match, a seat's
// lists are made once.
template <typename... Entries>
using ThreadSpareLists = base::ThreadSpare<IAPlayer, std::vector<std::tuple<std::vector<Entries>...>>>;

// Gives the lists those of a player gone, if any.
template <typename... Entries>
void TakeSpares(std::vector<Entries>&... lists) {
  auto* spares = ThreadSpareLists<Entries...>::Get();
  if (spares == nullptr || spares->empty()) return;
  std::tie(lists...) = std::move(spares->back());
  spares->pop_back();
}

// Leaves the lists, emptied, to a player made after.
template <typename... Entries>
void LeaveSpares(std::vector<Entries>&... lists) {
  auto* spares = ThreadSpareLists<Entries...>::Get();
  if (spares == nullptr) return;
  (lists.clear(), ...);
  spares->emplace_back(std::move(lists)...);
}

}  // namespace

IAPlayer::IAPlayer(std::string name, std::int32_t cash, std::int32_t colorType)
    : Player(ComputerSeat{}, std::move(name), cash, colorType), handle(Registry::Add(*this)) {
  TakeSpares(tradeCandidates, buildableGroups, scatteredForSale, groupedForSale, sale, offersToJudge, landings);
}

IAPlayer::IAPlayer(const DocumentReader& element) : Player(ComputerSeat{}, element), handle(Registry::Add(*this)) {
  TakeSpares(tradeCandidates, buildableGroups, scatteredForSale, groupedForSale, sale, offersToJudge, landings);
}

IAPlayer::~IAPlayer() {
  if (seats != nullptr) ComputerSeats::Leave(*this);
  LeaveSpares(tradeCandidates, buildableGroups, scatteredForSale, groupedForSale, sale, offersToJudge, landings);
  Registry::Remove(handle);
}

template <typename Decision>
void IAPlayer::Defer(Game& game, Decision decision) {
  game.GetHost().DelayedMethod([handle = handle, decision = std::move(decision)]() mutable {
    if (IAPlayer* self = Registry::Find(handle)) decision(*self);
  });
}

void IAPlayer::SuscribeEvents() { ComputerSeats::Subscribe(*this); }

// ---- Turn decisions

void IAPlayer::DeferTurnStep(Game& game, TurnStep step) {
  // Only the seat on turn decides. The turn waits behind a running auction:
  // the host's hand-back at the auction's end resumes it, so a step asked for
  // or due meanwhile would start a second decision chain.
  if (&game.GetActualPlayer() != this || game.GetActualAuction() != nullptr) return;
  // The seat on turn is bound to this match, so the step finds it through the player.
  Defer(game, [step](IAPlayer& self) {
    Game& match = *self.GetGame();
    if (match.GetActualAuction() != nullptr) return;
    if (step.proposeTrade)
      self.ProposeTrade(match, step.beforeMove);
    else if (step.beforeMove)
      self.DecideTurn<true>(match);
    else
      self.DecideTurn<false>(match);
  });
}

void IAPlayer::OnStartTurnBeforeMove(Game& game) { DeferTurnStep(game, {.proposeTrade = false, .beforeMove = true}); }

void IAPlayer::OnStartTurnAfterMove(Game& game) { DeferTurnStep(game, {.proposeTrade = false, .beforeMove = false}); }

void IAPlayer::Resume(Game& game) {
  if (iaIsBeforeMove)
    OnStartTurnBeforeMove(game);
  else
    OnStartTurnAfterMove(game);
}

template <bool beforeMove>
void IAPlayer::DecideTurn(Game& game) {
  // A decision deferred from another phase or turn has nothing left to decide.
  if (&game.GetActualPlayer() != this || HasLost() || game.ActualPlayerHasMoved() == beforeMove) return;
  CoreLog::Info(beforeMove ? "IA On start turn before move" : "On IA Aftermove");
  iaIsBeforeMove = beforeMove;

  // The rare branches and the dealings are calls apart, so that the common
  // path (a draw and a request) keeps few registers.
  if (GetCash() < 0) {
    SellSomething(game);
    return;
  }
  if (beforeMove && IsJailed() && GetJailedTurns() == 1) {
    LeaveJail(game);
    return;
  }

  // 0..10 trade, 11..20 build; a failed test does not fall through.
  const std::int32_t draw = game.GetRandom().Range(0, 100);
  if (draw <= probNegotiationBeforeMove) {
    if (CanNegotiate()) {
      Negotiate(game, beforeMove);
      return;
    }
  } else if (draw <= probNegotiationBeforeMove + probAdminBeforeMove) {
    if (CanAdministrate()) {
      Administrate(game);
      return;
    }
  }
  EndStep<beforeMove>(game);
}

template <bool beforeMove>
[[gnu::noinline]] void IAPlayer::EndStep(Game& game) {
  if constexpr (beforeMove)
    game.OnIaThrowDices();
  else
    game.OnIaEndTurn(*this);
}

[[gnu::noinline]] void IAPlayer::LeaveJail(Game& game) {
  const auto& cards = GetCards();
  const auto jailCard = std::find_if(cards.begin(), cards.end(), [](const ObtainableCard* card) { return IsJailCard(*card); });
  if (jailCard == cards.end()) {
    game.OnIaPaysToExitJail(*this);
    return;
  }
  ObtainableCard& card = **jailCard;
  for (const auto& action : card.GetActions(game)) action->DoAction(game, *this);
  game.OnJailCardUsed(*this, card);
}

void IAPlayer::OnEmptyObtainable(Game& game, const PlayerActions& playerActions, ObtainableTile& tile) {
  if (&game.GetActualPlayer() != this) return;
  // The landing waits in a free entry of the list, its choices copied into
  // the entry's kept room; the deferral holds only the entry's index.
  auto entry = std::find_if(landings.begin(), landings.end(), [](const Landing& landing) { return !landing.waiting; });
  if (entry == landings.end()) entry = landings.emplace(landings.end());
  entry->game = &game;
  entry->tile = &tile;
  entry->actions.assign(playerActions.begin(), playerActions.end());
  entry->waiting = true;
  Defer(game, [index = static_cast<std::size_t>(entry - landings.begin())](IAPlayer& self) {
    // Moved out while it runs, as the answer may queue another landing.
    PlayerActions actions = std::move(self.landings[index].actions);
    self.AnswerLanding(*self.landings[index].game, actions, *self.landings[index].tile);
    Landing& done = self.landings[index];
    done.actions = std::move(actions);
    done.actions.clear();
    done.waiting = false;
  });
}

void IAPlayer::AnswerLanding(Game& game, const PlayerActions& playerActions, ObtainableTile& tile) {
  if (&game.GetActualPlayer() != this) return;
  // The purchase when affordable and offered; otherwise the auction, which
  // the list always holds, so the landing never waits for an answer.
  if (GetCash() >= tile.GetPrice()) {
    bool bought = false;
    for (const auto& action : playerActions)
      if (BuyTileAction* buy = action->AsPurchase()) {
        game.OnIaBuyTile(std::shared_ptr<BuyTileAction>(action, buy), *this);
        bought = true;
      }
    if (bought) return;
  }
  for (const auto& action : playerActions)
    if (StartAuctionAction* auction = action->AsAuction())
      game.OnIaStartAuction(std::shared_ptr<StartAuctionAction>(action, auction), *this);
}

bool IAPlayer::CanNegotiate() const {
  return KeptWhileHoldingsStay(canNegotiate, [this] { return FindNegotiable(); });
}

bool IAPlayer::CanAdministrate() const {
  return KeptWhileHoldingsStay(canAdministrate, [this] { return FindBuildable(); });
}

[[gnu::noinline]] bool IAPlayer::FindNegotiable() const {
  for (const ObtainableTile* owned : GetOwnedTiles()) {
    const Neighbor* group = owned->GetNeighbor();
    if (group == nullptr || group->IsOwner(*this)) continue;
    for (const ObtainableTile* property : group->GetProperties()) {
      if (property == nullptr || property->GetOwner() == nullptr) continue;
      if (property->GetOwner() != this && !property->GetOwner()->HasLost()) return true;
    }
  }
  return false;
}

[[gnu::noinline]] bool IAPlayer::FindBuildable() const {
  return std::any_of(GetOwnedTiles().begin(), GetOwnedTiles().end(), [this](const ObtainableTile* tile) {
    return tile->GetNeighbor() != nullptr && tile->GetNeighbor()->IsOwner(*this) && tile->AsBuilding() != nullptr;
  });
}

// ---- Auctions

void IAPlayer::OnAuctionStart(const std::shared_ptr<Auction>& auction, Player&) {
  Game& game = auction->GetGame();
  Defer(game, [auction](IAPlayer& self) {
    // Its first turn may already have drawn the limit for this auction.
    if (self.actualAuction != auction) self.SetAuctionLimit(auction);
  });
}

void IAPlayer::SetAuctionLimit(const std::shared_ptr<Auction>& auction) {
  actualAuction = auction;
  const std::int32_t margin = auction->GetGame().GetRandom().Range(0, maxDifferenceInPriceWhenAuctioning);
  actualAuctionMaxBid = ScaleByPercent(auction->GetTile().GetPrice(), margin);
}

void IAPlayer::OnAuctionEnded(Player*, ObtainableTile& tile, std::int32_t) {
  Game* game = GetGame();
  if (game == nullptr) return;
  Defer(*game, [&tile](IAPlayer& self) {
    // Only the auction that ended: a queued one may already be running.
    if (self.actualAuction == nullptr || &self.actualAuction->GetTile() != &tile) return;
    self.actualAuction.reset();
    self.actualAuctionMaxBid = 0;
  });
}

void IAPlayer::OnAuctionPlayerTurnStarted(Player& player) {
  if (&player != this || GetGame() == nullptr) return;
  Game& game = *GetGame();
  // The turn belongs to the match's running auction; when the host opened
  // the bidding before this player's deferred start ran, draw the limit now.
  const std::shared_ptr<Auction> auction = game.GetActualAuction();
  if (auction == nullptr) return;
  if (actualAuction != auction) SetAuctionLimit(auction);

  // As the leader it would only bid against itself.
  if (auction->HasBids() && auction->HasBiggestBid(*this)) {
    game.OnIAAuctionPass(*this);
    return;
  }

  RandomSource& random = game.GetRandom();
  const std::int32_t highest = auction->GetMinBid();
  const std::int32_t cash = GetCash();
  std::int32_t bid;
  if (highest == 0)
    bid = SaturateToInt32(static_cast<std::int64_t>(static_cast<float>(auction->GetTile().GetPrice()) * 0.1f) + 1);
  else
    bid = SaturateToInt32(static_cast<std::int64_t>(static_cast<float>(highest) * random.Range(1.1f, 1.2f)) + 1);

  if (bid <= actualAuctionMaxBid && bid < cash) {
    game.OnIAAuctionBid(*this, bid);
    return;
  }
  if (random.Range(0, 100) <= probOfBiddingTileInAuction && bid < cash) {
    game.OnIAAuctionBid(*this, bid);
    return;
  }
  if (bid > cash && highest < cash / 2) {
    game.OnIAAuctionBid(*this, cash / 2);
    return;
  }
  // Before any bid a withdrawal is refused while it has cash: bid what it can.
  if (!auction->HasBids() && cash >= 1) {
    game.OnIAAuctionBid(*this, std::max(1, std::min(bid, cash / 2)));
    return;
  }
  game.OnIAAuctionForfeit(*this);
}

// ---- Trades

void IAPlayer::OnPlayerMakesOffer(const std::shared_ptr<Trade>& trade) {
  if (&trade->GetToPlayerOffer().GetPlayer() != this || GetGame() == nullptr) return;
  // The list keeps the trade alive until the answer, which then holds only
  // its address, so queueing it allocates nothing.
  offersToJudge.push_back(trade);
  Defer(*GetGame(), [address = trade.get()](IAPlayer& self) {
    const auto held = std::find_if(self.offersToJudge.begin(), self.offersToJudge.end(),
                                   [address](const std::shared_ptr<Trade>& offer) { return offer.get() == address; });
    const std::shared_ptr<Trade> judged = std::move(*held);
    self.offersToJudge.erase(held);
    self.JudgeOffer(judged);
  });
}

void IAPlayer::JudgeOffer(const std::shared_ptr<Trade>& trade) {
  Game& game = *GetGame();
  const std::int32_t bail = game.GetGameConfig().GetJailBail();
  const std::int64_t receive = OfferValue(trade->GetFromPlayerOffer(), bail);
  const std::int64_t give = OfferValue(trade->GetToPlayerOffer(), bail);
  const std::int32_t margin =
      game.GetRandom().Range(minDifferenceInPriceWhenNegotiating, maxDifferenceInPriceWhenNegotiating);
  // A deal whose sides no longer hold what they give is refused, so that
  // the proposer still hears an answer.
  if (give + margin * give / 100 >= receive || !trade->AcceptOffer()) trade->RefuseOffer();
}

void IAPlayer::Negotiate(Game& game, bool beforeMove) {
  DeferTurnStep(game, {.proposeTrade = true, .beforeMove = beforeMove});
}

const std::vector<ObtainableTile*>& IAPlayer::TradeCandidates(const Game& game) {
  if (tradeCandidatesVersion == Player::HoldingsVersion()) return tradeCandidates;
  tradeCandidatesVersion = Player::HoldingsVersion();
  // Tiles of other live players in the groups of its properties (repeats kept),
  // narrowed to those that leave the fewest tiles of their group missing. All
  // the candidates of a group leave the same ones missing, so one pass over
  // the group finds them and counts the tiles it lacks.
  std::vector<ObtainableTile*>& candidates = Cleared(tradeCandidates, game);
  std::int32_t fewestMissing = std::numeric_limits<std::int32_t>::max();
  for (const ObtainableTile* owned : GetOwnedTiles()) {
    // A group all its own offers nothing.
    const Neighbor* group = owned->GetNeighbor();
    if (group == nullptr || group->IsOwner(*this)) continue;
    const std::size_t groupStart = candidates.size();
    std::int32_t notOwned = 0;
    for (ObtainableTile* property : group->GetProperties()) {
      const Player* owner = property == nullptr ? nullptr : property->GetOwner();
      if (owner == this) continue;
      ++notOwned;
      if (owner != nullptr && !owner->HasLost()) candidates.push_back(property);
    }
    if (candidates.size() == groupStart) continue;
    // The candidate itself is not missing once it is traded.
    const std::int32_t missing = notOwned - 1;
    if (missing < fewestMissing) {
      fewestMissing = missing;
      candidates.erase(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(groupStart));
    } else if (missing > fewestMissing) {
      candidates.resize(groupStart);
    }
  }
  return candidates;
}

void IAPlayer::ProposeTrade(Game& game, bool beforeMove) {
  iaIsBeforeMove = beforeMove;
  const std::vector<ObtainableTile*>& candidates = TradeCandidates(game);
  if (candidates.empty()) {
    Resume(game);
    return;
  }
  RandomSource& random = game.GetRandom();
  ObtainableTile& target = *candidates[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(candidates.size())))];

  const std::int32_t difference = random.Range(-maxDifferenceInPriceWhenNegotiating, maxDifferenceInPriceWhenNegotiating);
  const std::int32_t offeringTiles = random.Range(0, 100);
  std::int64_t value = ScaleByPercent(target.GetPrice(), difference);

  Offer::Tiles tiles;
  if (offeringTiles < probOfOfferingTileInNegotiation) {
    for (ObtainableTile* owned : GetOwnedTiles()) {
      if (owned->GetNeighbor() == target.GetNeighbor()) continue;
      if (owned->GetPrice() <= value) {
        tiles.push_back(owned);
        value -= owned->GetPrice();
      }
    }
  }
  const std::int64_t twoBails = 2 * static_cast<std::int64_t>(game.GetGameConfig().GetJailBail());
  Offer::Cards cards;
  if (value >= twoBails) {
    for (ObtainableCard* card : GetCards()) {
      if (!IsJailCard(*card)) continue;
      cards.push_back(card);
      value -= twoBails;
    }
  }
  // The jail cards can take the value below zero: an offer never gives negative cash.
  const std::int32_t cash = value > 0 && GetCash() >= value + twoBails ? SaturateToInt32(value) : 0;

  if (tiles.empty() && cards.empty() && cash == 0) {
    Resume(game);
    return;
  }
  Player& owner = *target.GetOwner();
  auto trade = MakeRecycledShared<Trade>(game, Offer(*this, std::move(tiles), std::move(cards), cash),
                                         Offer(owner, {&target}, {}, 0));
  if (!game.Trade(std::move(trade))) Resume(game);
}

// ---- Building

[[gnu::noinline]] void IAPlayer::Administrate(Game& game) {
  if (GetAmountMortgaged() > 0)
    for (ObtainableTile* owned : GetOwnedTiles())
      if (owned->IsMortgaged() && owned->GetMortgagePrice() < GetCash()) game.UnMortgage(*this, *owned);

  const std::vector<BuildableGroup>& groups = BuildableGroups(game);
  if (groups.empty()) {
    Resume(game);
    return;
  }
  const BuildableGroup& chosen =
      groups[static_cast<std::size_t>(game.GetRandom().Range(0, static_cast<std::int32_t>(groups.size())))];
  const Neighbor& group = *chosen.group;

  const std::int32_t housesPerHotel = game.GetGameConfig().GetAmountHousesPerHotel();
  const auto streets = static_cast<std::int32_t>(group.GetTiles().size());
  std::int32_t highestPrice = 0;
  const std::int32_t firstMaximum = group.GetStreets().front()->GetMaxAmountBuilt();
  bool sameMaximum = true;
  for (const BuildingTile* street : group.GetStreets()) {
    highestPrice = std::max(highestPrice, street->GetPricePerBuild());
    sameMaximum = sameMaximum && street->GetMaxAmountBuilt() == firstMaximum;
  }
  const std::int64_t capacity = static_cast<std::int64_t>(streets) * (housesPerHotel + 1);
  const std::int64_t affordable = highestPrice > 0 ? GetCash() / highestPrice : 0;
  const std::int64_t buildings = std::min(capacity, affordable);
  const auto perStreet = static_cast<std::int32_t>(std::min<std::int64_t>(buildings / streets, housesPerHotel + 1));

  Constructions& request = *chosen.request;
  AskForEachStreet(request, group, perStreet);
  std::int64_t constructionPrice = 0;
  for (const BuildingTile* street : group.GetStreets())
    constructionPrice += static_cast<std::int64_t>(street->GetPricePerBuild()) * (perStreet - street->GetAmountBuilt());
  const std::int32_t price = SaturateToInt32(constructionPrice);
  // Streets of one maximum ask for the same count once cut, which Build
  // leaves even; streets of different maxima are evened by CanBuild first.
  if (!sameMaximum) group.CanBuild(*this, request, price);
  group.Build(game, *this, request, price);
  game.OnIaBuilt(*this, request, price);
}

const std::vector<IAPlayer::BuildableGroup>& IAPlayer::BuildableGroups(const Game& game) {
  if (buildableGroupsVersion == Player::HoldingsVersion()) return buildableGroups;
  buildableGroupsVersion = Player::HoldingsVersion();
  // Each group whole its own with a street among its tiles, in the order of its first tile.
  std::vector<BuildableGroup>& groups = Cleared(buildableGroups, game);
  for (const ObtainableTile* owned : GetOwnedTiles()) {
    const Neighbor* group = owned->GetNeighbor();
    // A group already listed is passed over before the tile's kind is asked.
    if (group == nullptr || !group->IsOwner(*this) ||
        std::any_of(groups.begin(), groups.end(), [group](const BuildableGroup& listed) { return listed.group == group; }) ||
        owned->AsBuilding() == nullptr)
      continue;
    groups.push_back({group, &BuildRequestFor(game, *group)});
  }
  return groups;
}

Constructions& IAPlayer::BuildRequestFor(const Game& game, const Neighbor& group) {
  const auto kept = std::find_if(buildRequests.begin(), buildRequests.end(),
                                 [&group](const auto& entry) { return entry.first == &group; });
  if (kept != buildRequests.end()) return kept->second;
  // Room for every group of the board at once, so a request never moves.
  if (buildRequests.capacity() == 0) buildRequests.reserve(game.GetNeighbors().size());
  return buildRequests.emplace_back(&group, Constructions()).second;
}

// ---- Debts

[[gnu::noinline]] void IAPlayer::SellSomething(Game& game) {
  // Properties outside complete groups go first, in random order, until the
  // debt is covered; then those of complete groups.
  std::vector<ObtainableTile*>& scattered = Cleared(scatteredForSale, game);
  std::vector<ObtainableTile*>& grouped = Cleared(groupedForSale, game);
  Cleared(sale, game);
  for (ObtainableTile* owned : GetOwnedTiles()) {
    const Neighbor* group = owned->GetNeighbor();
    (group != nullptr && group->IsOwner(*this) ? grouped : scattered).push_back(owned);
  }
  RandomSource& random = game.GetRandom();
  const std::int64_t cash = GetCash();
  std::int64_t sum = 0;
  Utils::ShuffleList(scattered, random);
  for (ObtainableTile* tile : scattered) {
    if (tile->IsMortgaged()) continue;
    sale.push_back(tile);
    sum += tile->GetFullMortgagePrice();
    if (cash + sum >= 0) break;
  }
  if (cash + sum < 0) {
    Utils::ShuffleList(grouped, random);
    for (ObtainableTile* tile : grouped) {
      if (tile->IsMortgaged()) continue;
      sale.push_back(tile);
      const std::int64_t value = tile->GetFullMortgagePrice();
      if (cash + sum + value >= 0) break;
      sum += value;
    }
  }

  if (sale.empty())
    game.SetBankrupt(*this);
  else
    for (ObtainableTile* tile : sale) game.Mortgage(*this, *tile);
  Resume(game);
}

void IAPlayer::OnPlayerHasNegativeCash(Player& player) {
  if (&player != this || GetGame() == nullptr) return;
  Defer(*GetGame(), [](IAPlayer& self) {
    if (self.HasLost()) return;
    CoreLog::Warning(self.GetName() + " has negative cash");
    self.MortgageOneProperty(*self.GetGame());
  });
}

void IAPlayer::MortgageOneProperty(Game& game) {
  // A company or an unbuilt street first, else a street with buildings.
  ObtainableTile* unbuilt = nullptr;
  ObtainableTile* built = nullptr;
  for (ObtainableTile* owned : GetOwnedTiles()) {
    if (owned->IsMortgaged()) continue;
    const BuildingTile* street = owned->AsBuilding();
    if (street != nullptr && street->GetAmountBuilt() > 0) {
      if (built == nullptr) built = owned;
    } else if (unbuilt == nullptr) {
      unbuilt = owned;
    }
  }
  if (ObtainableTile* tile = unbuilt != nullptr ? unbuilt : built)
    game.Mortgage(*this, *tile);
  else
    game.SetBankrupt(*this);
}
