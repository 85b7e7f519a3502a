/*
 * Turns a board document into a playable match. Setup stores the document, and Build resets the
 * match, has the board read and placed, seats the players and refills a saved match's holdings.
 * ReadBoard checks the document and yields a definition made of prototypes and indices, which
 * SharedDefinition keeps per thread for matches on one shared document. PlaceBoard copies the
 * prototypes into a single block, binds the groups and shuffles the decks. Two tables, indexed by
 * tile and card type, tell both steps how to build, copy and measure a kind. TakeSpareLists and
 * LeaveSpareLists pass emptied vectors from a dropped match to a later one.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <stdexcept>

#include "base/ThreadSpare.h"
#include "core/BoardDefinition.h"
#include "core/Cards/BuyOtherPlayerInvestmentCard.h"
#include "core/Cards/CardOrPayCard.h"
#include "core/Cards/CashCard.h"
#include "core/Cards/CashForInvestmentCard.h"
#include "core/Cards/FromDicesCashCard.h"
#include "core/Cards/FromPlayersCashCard.h"
#include "core/Cards/GetPropertyCard.h"
#include "core/Cards/GoToJailCard.h"
#include "core/Cards/JailCard.h"
#include "core/Cards/LoseInvestmentCard.h"
#include "core/Cards/MoveCard.h"
#include "core/Cards/MoveToCard.h"
#include "core/Cards/MoveToNextCompanyCard.h"
#include "core/Cards/PayHalfNextInvestmentCard.h"
#include "core/Cards/PayInvestmentCard.h"
#include "core/Cards/PropertiesTaxCashCard.h"
#include "core/Cards/ReceiveHalfInvestmentCard.h"
#include "core/Cards/RouletteCard.h"
#include "core/Cards/ThrowDicesCard.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Recycled.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/CardTile.h"
#include "core/Tiles/CompanyTile.h"
#include "core/Tiles/FreeParkingTile.h"
#include "core/Tiles/GoToJailTile.h"
#include "core/Tiles/JailTile.h"
#include "core/Tiles/RouletteTile.h"
#include "core/Tiles/SalaryTile.h"
#include "core/Tiles/TaxTile.h"
#include "core/Utils.h"

// Thread-local, so a match being built on one thread does not make the matches of other threads
// look as if they were loading.
thread_local bool Game::loading = false;

namespace {

using Key = PersistenceHelper;

// Keeps `loading` true for the lifetime of one Setup, also when it throws.
class LoadingScope {
 public:
  // Leaving the scope writes false rather than the earlier value, so two scopes on one flag must
  // not nest: the inner one would end the outer one's loading.
  explicit LoadingScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~LoadingScope() { flag_ = false; }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  bool& flag_;
};

// How one kind is read from the document and copied from a definition's
// prototype into the room given; the tables below are shared by every match.
struct TileKind {
  // build makes the prototype on the heap; place expects a start aligned to kCopyAlignment with at
  // least `room` bytes behind it.
  std::unique_ptr<Tile> (*build)(const DocumentReader& element);
  Tile* (*place)(std::byte* room, const Tile& prototype);
  std::size_t room;  // bytes a copy takes in a match's block
};
struct CardKind {
  std::unique_ptr<Card> (*build)(const DocumentReader& element);
  Card* (*place)(std::byte* room, const Card& prototype);
  std::size_t room;
};

// A match's copy of a tile or card prototype, placed in the match's block of
// copies: dropping it runs its destructor only, and the block goes with the
// match in one piece.
template <typename T>
class PlacedCopy final : public T {
 public:
  explicit PlacedCopy(const T& prototype) : T(prototype) {}
  // The match holds its copies as std::unique_ptr of the base type, and delete through a virtual
  // destructor picks the operator delete of the object's real type. That is this empty one, so
  // memory inside the block is not handed to the heap piece by piece.
  static void operator delete(void*) noexcept {}
};

// Copies start at multiples of this; RoomFor refuses at compile time a type that would need a
// stricter alignment.
constexpr std::size_t kCopyAlignment = alignof(std::max_align_t);

// Rounds up to a multiple of the alignment, so that the copy placed behind this one starts aligned
// too. With an alignment of 16, 40 bytes take (40 + 15) / 16 * 16 = 48, and 48 bytes stay 48.
constexpr std::size_t RoomOf(std::size_t size) { return (size + kCopyAlignment - 1) / kCopyAlignment * kCopyAlignment; }

template <typename Copy>
constexpr std::size_t RoomFor() {
  static_assert(alignof(Copy) <= kCopyAlignment);
  return RoomOf(sizeof(Copy));
}

// Lambdas without captures convert to plain function pointers, which lets an entry be a
// compile-time constant. The room is measured on PlacedCopy<T>, the type really placed, not on T.
template <typename T>
constexpr TileKind TileOf() {
  return {[](const DocumentReader& element) -> std::unique_ptr<Tile> { return std::make_unique<T>(element); },
          [](std::byte* room, const Tile& prototype) -> Tile* {
            // The cast is unchecked: the prototype must be a T, which holds as long as its
            // GetTileType() leads back to the entry that built it. Placement new constructs in the
            // given room and allocates nothing for the object itself.
            return ::new (room) PlacedCopy<T>(static_cast<const T&>(prototype));
          },
          RoomFor<PlacedCopy<T>>()};
}

// Works as TileOf does; here GetCardType() has to lead back to the entry that built the prototype.
template <typename T>
constexpr CardKind CardOf() {
  return {[](const DocumentReader& element) -> std::unique_ptr<Card> { return std::make_unique<T>(element); },
          [](std::byte* room, const Card& prototype) -> Card* {
            return ::new (room) PlacedCopy<T>(static_cast<const T&>(prototype));
          },
          RoomFor<PlacedCopy<T>>()};
}

// Indexed by TileType (the document's "type", checked against kTileTypeCount).
constexpr std::array<TileKind, kTileTypeCount> kTileKinds = [] {
  // Entries start with null function pointers and no room, so a new TileType needs its own set
  // line below; without it, calling through KindOf would call a null pointer.
  std::array<TileKind, kTileTypeCount> kinds{};
  auto set = [&kinds](TileType type, TileKind kind) { kinds[static_cast<std::size_t>(type)] = kind; };
  set(TileType::Salary, TileOf<SalaryTile>());
  set(TileType::Building, TileOf<BuildingTile>());
  set(TileType::Jail, TileOf<JailTile>());
  set(TileType::GoToJail, TileOf<GoToJailTile>());
  set(TileType::Free, TileOf<FreeParkingTile>());
  set(TileType::Company, TileOf<CompanyTile>());
  set(TileType::Tax, TileOf<TaxTile>());
  set(TileType::Card, TileOf<CardTile>());
  set(TileType::Roulette, TileOf<RouletteTile>());
  return kinds;
}();

// Indexed by CardType (the document's "type", checked against kCardTypeCount).
constexpr std::array<CardKind, kCardTypeCount> kCardKinds = [] {
  // As with the tiles, a CardType without a set line would keep null function pointers.
  std::array<CardKind, kCardTypeCount> kinds{};
  auto set = [&kinds](CardType type, CardKind kind) { kinds[static_cast<std::size_t>(type)] = kind; };
  set(CardType::Cash, CardOf<CashCard>());
  set(CardType::MoveAmount, CardOf<MoveCard>());
  set(CardType::Roulette, CardOf<RouletteCard>());
  set(CardType::MoveTo, CardOf<MoveToCard>());
  set(CardType::Jail, CardOf<JailCard>());
  set(CardType::FromPlayersCash, CardOf<FromPlayersCashCard>());
  set(CardType::ThrowDices, CardOf<ThrowDicesCard>());
  set(CardType::FromDicesCash, CardOf<FromDicesCashCard>());
  set(CardType::PropertiesTax, CardOf<PropertiesTaxCashCard>());
  set(CardType::MoveToNextCompany, CardOf<MoveToNextCompanyCard>());
  set(CardType::CardOrPay, CardOf<CardOrPayCard>());
  set(CardType::GoToJail, CardOf<GoToJailCard>());
  set(CardType::GetProperty, CardOf<GetPropertyCard>());
  set(CardType::PayInvestment, CardOf<PayInvestmentCard>());
  set(CardType::ReceiveHalfInvestment, CardOf<ReceiveHalfInvestmentCard>());
  set(CardType::PayHalfNextInvestment, CardOf<PayHalfNextInvestmentCard>());
  set(CardType::LoseInvestment, CardOf<LoseInvestmentCard>());
  set(CardType::CashForInvestment, CardOf<CashForInvestmentCard>());
  set(CardType::BuyOtherPlayerInvestment, CardOf<BuyOtherPlayerInvestmentCard>());
  return kinds;
}();

// There is no range check here. The value must lie below kTileTypeCount, which ReadBoard ensures
// by passing that limit to element.Enum before it casts.
const TileKind& KindOf(TileType type) { return kTileKinds[static_cast<std::size_t>(type)]; }
const CardKind& KindOf(CardType type) { return kCardKinds[static_cast<std::size_t>(type)]; }

// The largest std::size_t, which no group index reaches; it marks a tile that no group lists.
constexpr std::size_t kNoGroup = static_cast<std::size_t>(-1);

// The emptied lists a dropped match leaves on its thread (a deck list keeps
// its decks, empty). Matches dropped after the thread's end leave nothing.
struct SpareLists {
  // Cleared before it gets here: what is kept is the capacity, so a board of the same size needs
  // no new allocation for its list.
  std::vector<std::unique_ptr<Tile>> board;
  std::vector<std::unique_ptr<Neighbor>> neighbors;  // their tiles gone, regrouped by the next match
  std::vector<std::unique_ptr<Card>> cards;
  std::vector<std::vector<Card*>> normalCards;
  std::vector<std::vector<Card*>> usedNormalCards;
  std::vector<Card*> investmentCards;
  std::vector<Card*> usedInvestmentCards;
};

using ThreadSpareLists = base::ThreadSpare<Game, SpareLists>;

// For each tile of the ring, the steps to the next tile that acts when passed
// (0: none on the board).
std::vector<std::int32_t> PassGapsOf(const std::vector<std::unique_ptr<Tile>>& ring) {
  // Two laps backwards over the ring: the first lap's gaps see the acting
  // tiles beyond the ring's end through the second.
  const std::size_t size = ring.size();
  std::vector<std::int32_t> gaps(size, 0);
  std::int64_t nearest = -1;  // unrolled position of the nearest acting tile ahead, -1: none yet
  // With four tiles of which only tile 0 acts, positions run from 7 down to 0. Positions 7 to 4
  // find nothing ahead and write 0, then position 4 (tile 0) becomes nearest. The second lap
  // overwrites them with 4 - 3, 4 - 2, 4 - 1 and 4 - 0, so the gaps are {4, 3, 2, 1}.
  for (auto position = static_cast<std::int64_t>(2 * size); position-- > 0;) {
    const auto index = static_cast<std::size_t>(position) % size;
    // Written before this tile can become the nearest itself, so an acting tile gets the distance
    // to the next one: a whole lap if it is the sole one, not 0.
    gaps[index] = nearest < 0 ? 0 : static_cast<std::int32_t>(nearest - position);
    if (ring[index]->ActsWhenPassed()) nearest = position;
  }
  return gaps;
}

}  // namespace

void Game::Setup(Players seats, nlohmann::ordered_json document, GameConfig rules) {
  // The document moves into the member first because Build takes it by reference. Clearing
  // sharedBoard makes Build read a definition for this match alone instead of asking
  // SharedDefinition.
  json = std::move(document);
  sharedBoard.reset();
  Build(std::move(seats), json, std::move(rules));
}

void Game::Build(Players seats, const nlohmann::ordered_json& document, GameConfig rules) {
  // Taken before the checks below, so an exception from them or from reading the document clears
  // the flag again.
  LoadingScope loadingScope(loading);

  // The seats are checked before the match's state changes; the code below dereferences
  // players.front() and the other seats without asking.
  if (seats.empty()) throw std::invalid_argument("a match needs at least one seat");
  for (const std::unique_ptr<Player>& seat : seats) {
    if (!seat) throw std::invalid_argument("a seat without a player");
  }
  players = std::move(seats);
  lostPlayers.clear();
  actualPlayerIndex = 0;
  actualPlayer = players.front().get();
  actualDices = 0;
  actualPlayerMoved = false;
  actualLandedTileOnAuction = false;
  config = std::move(rules);
  taxesPayed = 0;
  bankPayed = 0;
  amountTurnsPlayedByActualPlayer = 0;
  actualTurnsWithoutAutoAuction = 0;

  // The players key is what tells a saved match from a plain board. The name given to the reader
  // opens its error texts, as in "saved match: players: 3 players saved for 2 seats".
  const bool savedMatch = document.is_object() && document.contains(Key::PLAYERS_KEY);
  DocumentReader root(savedMatch ? "saved match" : "board", document);
  if (sharedBoard)
    PlaceBoard(SharedDefinition(root));
  else
    PlaceBoard(std::make_shared<const BoardDefinition>(ReadBoard(root)));

  // Every seat starts on the first tile with the rules' bonuses, bound to this match.
  for (const std::unique_ptr<Player>& player : players) {
    // ReadBoard refuses a board without tiles, so front() exists. A seat may come from an earlier
    // match; these calls replace the position and the match it still points to.
    player->SetPosition(board.front().get());
    player->SetCanUseFreeBuilding(config.UseFreeBuilding());
    player->SetCanUseOneTimeHalfPay(config.UseOneTimeHalfPay());
    player->SetCanUseTrickDices(config.UseTrickDices());
    player->SetGame(*this);
  }

  // A saved match's holdings, hands and positions.
  if (!savedMatch) return;
  DocumentReader saved = root.At(Key::PLAYERS_KEY);
  // Fewer saved players than seats are accepted, and the remaining seats keep the start given
  // above. More of them would index past the end of players in the loop.
  if (saved.Size() > players.size()) {
    saved.Fail(std::to_string(saved.Size()) + " players saved for " + std::to_string(players.size()) + " seats");
  }
  for (std::size_t i = 0; i < saved.Size(); ++i) {
    DocumentReader element = saved.At(i);
    Player& player = *players[i];
    DocumentReader ownedTiles = element.At(Key::PLAYER_OWNED_TILES_KEY);
    for (std::size_t t = 0; t < ownedTiles.Size(); ++t) {
      DocumentReader entry = ownedTiles.At(t);
      // An unknown id has already failed inside TileNamed, so null here means a tile that exists
      // but cannot be owned.
      ObtainableTile* property = TileNamed(entry)->AsObtainable();
      if (property == nullptr) entry.Fail("not a property");
      // Fresh copies have no owner, so an owner found here means the id was listed before, by an
      // earlier player or twice by this one.
      if (property->GetOwner() != nullptr) entry.Fail("a property owned twice");
      player.AddTile(*property);
      property->SetOwner(*this, &player);
    }
    DocumentReader ownedCards = element.At(Key::PLAYER_OWNED_CARD_KEY);
    for (std::size_t c = 0; c < ownedCards.Size(); ++c) {
      DocumentReader entry = ownedCards.At(c);
      ObtainableCard* card = CardNamed(entry)->AsObtainable();
      if (card == nullptr) entry.Fail("not a kept card");
      if (card->GetOwner() != nullptr) entry.Fail("a card held twice");
      player.AddCard(*card);
      card->SetOwner(&player);
      // PlaceBoard dealt the whole board's cards into the decks; without this step a held card
      // would still lie in its deck and could be drawn as well.
      TakeCardOutOfDecks(*card);
    }
    DocumentReader position = element.At(Key::PLAYER_ACTUAL_POSITION_KEY);
    player.SetPosition(TileNamed(position));
  }
}

std::shared_ptr<const BoardDefinition> Game::SharedDefinition(const DocumentReader& root) const {
  // Weak, so that the cache does not keep a document alive. Once the document is gone, lock()
  // yields null, and a new document that happens to get the same address is not mistaken for it.
  thread_local std::weak_ptr<const nlohmann::ordered_json> lastDocument;
  thread_local std::shared_ptr<const BoardDefinition> lastDefinition;
  // sharedBoard must not be null: with an expired or unset lastDocument both sides would be null,
  // and the definition of another document, or none, would be returned.
  if (lastDocument.lock() != sharedBoard) {
    // ReadBoard throws on a broken document before either variable changes. The failure is
    // therefore not remembered, and the next match on that document reads it again and fails with
    // the same message.
    lastDefinition = std::make_shared<const BoardDefinition>(ReadBoard(root));
    lastDocument = sharedBoard;
  }
  return lastDefinition;
}

// The order of the steps matters: pass gaps and groups need the finished tiles, a MoveTo card is
// checked against the tile ids, and card tiles are checked against the number of decks. A rule
// that is broken ends the reading through Fail, which names the element.
BoardDefinition Game::ReadBoard(const DocumentReader& root) const {
  BoardDefinition definition;

  // Tiles, in walking order.
  DocumentReader tileElements = root.At(Key::TILES_KEY);
  if (tileElements.Size() == 0) tileElements.Fail("a board needs at least one tile");
  std::unordered_map<std::string, std::size_t>& tileIndices = definition.tileIndices;
  for (std::size_t i = 0; i < tileElements.Size(); ++i) {
    DocumentReader element = tileElements.At(i);
    auto kind = static_cast<TileType>(element.Enum(Key::TILE_TYPE_KEY, kTileTypeCount));
    std::unique_ptr<Tile> tile = KindOf(kind).build(element);
    // emplace keeps an id that is already there and reports false. The index stored is the tile's
    // place in definition.tiles and, since PlaceBoard copies in the same order, in the match's
    // board.
    if (!tileIndices.emplace(tile->GetId(), i).second) element.Fail("duplicate tile id \"" + tile->GetId() + "\"");
    tile->SetBoardIndex(static_cast<std::int32_t>(i));
    definition.tiles.push_back(std::move(tile));
  }
  definition.passGaps = PassGapsOf(definition.tiles);

  // Groups: each tile belongs to the last group that lists it.
  std::vector<std::size_t> groupOf(definition.tiles.size(), kNoGroup);
  DocumentReader groupElements = root.At(Key::NEIGHBORS_KEY);
  for (std::size_t g = 0; g < groupElements.Size(); ++g) {
    DocumentReader element = groupElements.At(g);
    DocumentReader members = element.At("tiles");
    BoardDefinition::Group group;
    for (std::size_t m = 0; m < members.Size(); ++m) {
      DocumentReader member = members.At(m);
      group.members.push_back(member.Lookup(tileIndices, member.AsText(), "tile"));
    }
    group.id = element.Printed(Key::NEIGHBOR_ID_KEY);
    // Later groups overwrite earlier ones: a tile listed by groups 1 and 3 ends with 3, and the
    // checks below look at group 3.
    for (std::size_t member : group.members) groupOf[member] = g;
    definition.groups.push_back(std::move(group));
  }
  // Rent, mortgage and change of owner read a property's group.
  for (std::size_t i = 0; i < definition.tiles.size(); ++i) {
    const Tile& tile = *definition.tiles[i];
    if (tile.AsObtainable() == nullptr) continue;
    if (groupOf[i] == kNoGroup) tileElements.At(i).Fail("a property without a group");
    if (tile.AsBuilding() == nullptr) continue;
    // A street's group may hold streets only, while a property that is not a street is content
    // with having a group.
    for (std::size_t member : definition.groups[groupOf[i]].members) {
      const Tile& other = *definition.tiles[member];
      if (other.AsBuilding() == nullptr) {
        tileElements.At(i).Fail("a street whose group holds \"" + other.GetId() + "\", which is not a street");
      }
    }
  }

  // The moving cards search the ring for a company.
  if (std::none_of(definition.tiles.begin(), definition.tiles.end(),
                   [](const std::unique_ptr<Tile>& tile) { return tile->GetTileType() == TileType::Company; })) {
    tileElements.Fail("a board without companies");
  }

  // Cards: every id unique over all decks.
  auto readCard = [&](const DocumentReader& element) -> std::size_t {
    auto kind = static_cast<CardType>(element.Enum(Key::CARD_TYPE_KEY, kCardTypeCount));
    std::unique_ptr<Card> card = KindOf(kind).build(element);
    if (!definition.cardIndices.emplace(card->GetId(), definition.cards.size()).second) element.Fail("duplicate card id \"" + card->GetId() + "\"");
    // The cast to MoveToCard is reached only after the kind has been compared. Checking the target
    // now turns a wrong id into an error at load time instead of during play.
    if (kind == CardType::MoveTo && !tileIndices.contains(static_cast<const MoveToCard&>(*card).GetTileId())) {
      element.At(Key::CARD_MOVE_TO).Fail("unknown tile id \"" + static_cast<const MoveToCard&>(*card).GetTileId() + "\"");
    }
    definition.cards.push_back(std::move(card));
    return definition.cards.size() - 1;
  };
  DocumentReader decks = root.At(Key::CARDS_NORMAL_LIST_KEY);
  for (std::size_t mode = 0; mode < decks.Size(); ++mode) {
    DocumentReader deckElements = decks.At(mode);
    if (deckElements.Size() == 0) deckElements.Fail("an empty deck");
    std::vector<std::size_t> deck;
    for (std::size_t i = 0; i < deckElements.Size(); ++i) deck.push_back(readCard(deckElements.At(i)));
    definition.decks.push_back(std::move(deck));
  }
  for (std::size_t i = 0; i < definition.tiles.size(); ++i) {
    if (definition.tiles[i]->GetTileType() != TileType::Card) continue;
    std::int32_t mode = static_cast<const CardTile&>(*definition.tiles[i]).GetCardMode();
    // The sign is tested before the cast, which would turn -1 into a huge index. With two decks,
    // modes 0 and 1 pass and mode 2 fails with "no deck 2 (decks: 2)".
    if (mode < 0 || static_cast<std::size_t>(mode) >= definition.decks.size()) {
      tileElements.At(i).At(Key::TILE_CARD_MODE_KEY).Fail("no deck " + std::to_string(mode) + " (decks: " +
                                                          std::to_string(definition.decks.size()) + ")");
    }
  }
  DocumentReader investmentElements = root.At(Key::CARDS_INVESTMENT_LIST_KEY);
  for (std::size_t i = 0; i < investmentElements.Size(); ++i) {
    definition.investments.push_back(readCard(investmentElements.At(i)));
  }
  return definition;
}

void Game::PlaceBoard(std::shared_ptr<const BoardDefinition> shared) {
  // Kept for the life of the match, because TileNamed and CardNamed look ids up in its indices.
  definition = std::move(shared);
  TakeSpareLists();
  // The copies of the tiles and cards share one block, in board and card order.
  std::size_t room = 0;
  // Both sums use the same room values as the placing loops below, so the block fits exactly and
  // next ends at its end.
  for (const std::unique_ptr<Tile>& prototype : definition->tiles) room += KindOf(prototype->GetTileType()).room;
  for (const std::unique_ptr<Card>& prototype : definition->cards) room += KindOf(prototype->GetCardType()).room;
  copies = RecycledBlock(room);
  std::byte* next = copies.Get();
  // Every list is made at its full size at once; a discard pile holds its whole deck at most.
  board.reserve(definition->tiles.size());
  for (const std::unique_ptr<Tile>& prototype : definition->tiles) {
    const TileKind& kind = KindOf(prototype->GetTileType());
    // The copy arrives as a raw pointer. Since the list was reserved, emplace_back cannot fail
    // while growing and lose a copy that no owner would destroy.
    board.emplace_back(kind.place(next, *prototype));
    next += kind.room;
  }
  passGaps = definition->passGaps;
  // The groups left by the last match are regrouped, others made.
  const std::size_t groups = definition->groups.size();
  if (neighbors.size() > groups) neighbors.resize(groups);
  neighbors.reserve(groups);
  for (std::size_t g = 0; g < groups; ++g) {
    const BoardDefinition::Group& group = definition->groups[g];
    if (g < neighbors.size()) {
      // Has to come after the board is filled, as the member indices are turned into pointers to
      // this match's tiles. Groups go in document order, so a tile listed twice ends in the later
      // one.
      neighbors[g]->Regroup(group.id, group.members, board);
      continue;
    }
    std::vector<Tile*> groupTiles;
    groupTiles.reserve(group.members.size());
    for (std::size_t member : group.members) groupTiles.push_back(board[member].get());
    neighbors.push_back(std::make_unique<Neighbor>(group.id, std::move(groupTiles)));
  }
  cards.reserve(definition->cards.size());
  for (const std::unique_ptr<Card>& prototype : definition->cards) {
    const CardKind& kind = KindOf(prototype->GetCardType());
    cards.emplace_back(kind.place(next, *prototype));
    next += kind.room;
  }
  // Deck lists taken from the spare ones hold empty decks that still have their capacity. resize
  // drops the surplus or adds empty decks, and the filling below relies on them being empty.
  normalCards.resize(definition->decks.size());
  usedNormalCards.resize(definition->decks.size());
  for (std::size_t mode = 0; mode < definition->decks.size(); ++mode) {
    std::vector<Card*>& deck = normalCards[mode];
    deck.reserve(definition->decks[mode].size());
    for (std::size_t index : definition->decks[mode]) {
      // Remembers the deck a keepable card came from, since the card leaves its deck while a
      // player holds it. Investment cards get no entry.
      if (cards[index]->AsObtainable() != nullptr) cardModes.emplace(cards[index].get(), static_cast<std::int32_t>(mode));
      deck.push_back(cards[index].get());
    }
    // Draws are taken from the random source deck by deck and last for the investments, so
    // changing this order changes the outcome for a scripted or seeded source.
    Utils::ShuffleList(deck, *random);
    usedNormalCards[mode].reserve(definition->decks[mode].size());
  }
  investmentCards.reserve(definition->investments.size());
  for (std::size_t index : definition->investments) investmentCards.push_back(cards[index].get());
  Utils::ShuffleList(investmentCards, *random);
}

void Game::TakeSpareLists() {
  // Null when the thread's spare storage is no longer there; the match then allocates its own
  // lists.
  SpareLists* spare = ThreadSpareLists::Get();
  // Only a match whose lists are all empty takes the spare ones.
  if (spare == nullptr || !board.empty() || !neighbors.empty() || !cards.empty() || !normalCards.empty() ||
      !usedNormalCards.empty() || !investmentCards.empty() || !usedInvestmentCards.empty())
    return;
  // Moving leaves the spare vectors empty, so a second match living at the same time on this
  // thread finds no lists to reuse and makes its own.
  board = std::move(spare->board);
  neighbors = std::move(spare->neighbors);
  cards = std::move(spare->cards);
  normalCards = std::move(spare->normalCards);
  usedNormalCards = std::move(spare->usedNormalCards);
  investmentCards = std::move(spare->investmentCards);
  usedInvestmentCards = std::move(spare->usedInvestmentCards);
}

void Game::LeaveSpareLists() {
  SpareLists* spare = ThreadSpareLists::Get();
  if (spare == nullptr) return;
  // Destroys the tiles, whose destructors run inside the match's block, so this must happen while
  // copies still holds it. The groups are not cleared and keep pointers to these tiles; nothing
  // may follow them until Regroup.
  board.clear();
  cards.clear();
  // Clears the decks one by one instead of the outer list, which would free the capacity of the
  // inner ones.
  for (std::vector<Card*>& deck : normalCards) deck.clear();
  for (std::vector<Card*>& pile : usedNormalCards) pile.clear();
  investmentCards.clear();
  usedInvestmentCards.clear();
  // Replaces what an earlier match left, so a thread keeps the lists of one match at most.
  spare->board = std::move(board);
  spare->neighbors = std::move(neighbors);
  spare->cards = std::move(cards);
  spare->normalCards = std::move(normalCards);
  spare->usedNormalCards = std::move(usedNormalCards);
  spare->investmentCards = std::move(investmentCards);
  spare->usedInvestmentCards = std::move(usedInvestmentCards);
}

// Usable once PlaceBoard has run. An id that is not in the index fails in Lookup with the place in
// the document, so the result is not null.
Tile* Game::TileNamed(const DocumentReader& id) const {
  return board[id.Lookup(definition->tileIndices, id.AsText(), "tile")].get();
}

Card* Game::CardNamed(const DocumentReader& id) const {
  return cards[id.Lookup(definition->cardIndices, id.AsText(), "card")].get();
}

void Game::TakeCardOutOfDecks(const Card& card) {
  // Removes by address, not by id, and std::erase keeps the order of the remaining cards, so the
  // shuffle stands.
  auto drop = [&card](std::vector<Card*>& pile) { std::erase(pile, &card); };
  for (std::vector<Card*>& deck : normalCards) drop(deck);
  for (std::vector<Card*>& pile : usedNormalCards) drop(pile);
  drop(investmentCards);
}
