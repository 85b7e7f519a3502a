#pragma once
// The rules test console: a developer scene that hosts a match of the rules
// engine without the match screen. When it wakes it builds its match from the
// board and rules documents with the seats the configuration scene stored
// (the human testers first, then the computer players); at its first frame it
// starts it. It answers 44 of the match's 57 events with a Spanish line in its
// event log and rewrites its players and board panels after most of them.
// The hand-backs to the rules engine are the host protocol's, run at the end
// of each frame by a ConsoleMatchHost; the console holds back the one after a
// payment until the tester acknowledges it. Its commands, bound to the
// scene's buttons, drive every operation of the match; each first checks that
// the turn is in a state where it makes sense, and otherwise refuses with a
// line in the log, as it does for a typed number it cannot use.
//
// Subscriptions: the handlers that must answer before the protocol (the
// start of a turn, the payments, the computer players' bids and
// withdrawals), then the protocol (the computer players and the match's jail
// check after it), then the rest.
//
// Implementation files, by concern:
//   CoreTestController.cpp               building and starting the match, the
//                                        frame, the log, the panels
//   CoreTestControllerEvents.cpp         the subscriptions and the handlers
//   CoreTestControllerTurn.cpp           throws, turn, payments, bail, purchase,
//                                        auction and mortgage commands
//   CoreTestControllerNegotiation.cpp    composing and answering trades
//   CoreTestControllerAdministration.cpp the building panel

#include "app/ShippedDocuments.h"
#include "base/Event.h"
#include "console/ConsoleMatchHost.h"
#include "console/RuntimeRandomSource.h"
#include "console/ScrolledText.h"
#include "core/Game.h"
#include "core/GameConfig.h"
#include "core/Neighbor.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Auction;
class Card;
class BuyTileAction;
class IAPlayer;
class ObtainableTile;
class Player;
class RandomSource;
class StartAuctionAction;
class Tile;
class Trade;

namespace console {

struct CoreTestOptions {
    // Seeds the match's random source; drawn from the runtime's when absent.
    std::optional<std::uint32_t> matchSeed;
    // Where the dice and the roulette are drawn from; the runtime's random
    // source when null. Not owned.
    RandomSource* chance = nullptr;
    // Called with the match once it is built, before anything subscribes to it.
    std::function<void(Game&)> watch;
};

class CoreTestController : public engine::Component {
public:
    // Preference keys: the numbers of human testers and of computer players.
    static constexpr std::string_view kPlayersKey = "CoreTestConfigPlayer";
    static constexpr std::string_view kIasKey = "CoreTestConfigIas";
    // A match needs two seats; more than eight is not a match of this board.
    static constexpr std::int32_t kMinSeats = 2;
    static constexpr std::int32_t kMaxSeats = 8;
    static constexpr std::int32_t kSeatCash = 2000000;

    // The documents must outlive the component.
    explicit CoreTestController(const app::ShippedDocuments& documents, CoreTestOptions options = {});
    ~CoreTestController() override;

    // The texts and fields of the panels, set when the scene is built.
    engine::Ref<ScrolledText> logger;
    engine::Ref<ScrolledText> playersLogger;
    engine::Ref<ScrolledText> boardLogger;
    engine::Ref<engine::InputField> throwMagicDicesInput;
    engine::Ref<engine::InputField> throwHardcodedDicesInput1;
    engine::Ref<engine::InputField> throwHardcodedDicesInput2;
    engine::Ref<engine::Text> auctionTileIdText;
    engine::Ref<engine::Text> auctionMinBidText;
    engine::Ref<engine::InputField> auctionCashInput;
    engine::Ref<engine::InputField> mortgageTileId;
    engine::Ref<engine::InputField> negotiationTileIdFromInput;
    engine::Ref<engine::Text> negotiationTilesFromText;
    engine::Ref<engine::InputField> negotiationCashFromInput;
    engine::Ref<engine::InputField> negotiationOfferToInput;
    engine::Ref<engine::InputField> negotiationTileIdToInput;
    engine::Ref<engine::Text> negotiationTilesToText;
    engine::Ref<engine::InputField> negotiationCashToInput;
    engine::Ref<engine::InputField> administrationTileIdInput;
    std::vector<engine::Ref<engine::Text>> administrationTileIdTexts;

    // Builds the match (nothing when the stored seats cannot make one).
    void Awake() override;
    // Starts the match and shows both panels.
    void Start() override;
    // Runs the match's waiting steps at the end of the frame.
    void Update() override;
    // Drops every subscription of the console and of its host.
    void OnDestroy() override;

    // Subscribes the handlers that answer after the protocol.
    void SuscribeEvents();
    void PrintPlayersInfo();
    void PrintBoardInfo();
    // The end of the part of the turn before the move, once the tester has
    // acknowledged it: the protocol's hand-back goes on, then both panels.
    void OnEndTurnBeforeMove();

    // ---- Commands (CoreTestControllerTurn.cpp)
    void ThrowDices();
    void ThrowMagicDices();
    void ThrowHardcodedDices();
    void Negotiation();
    void Administrate();
    void EndTurn();
    void Bankrupt();
    void Pay();
    void PayHalf();
    void PayBail();
    void Buy();
    void Auction();
    void Bid();
    void Forfeit();
    void Mortgage();
    void Unmortgage();
    void CleanLog();
    // ---- Negotiation (CoreTestControllerNegotiation.cpp)
    void AddFrom();
    void RemoveFrom();
    void AddTo();
    void RemoveTo();
    void NegotiationAccept();
    void NegotiationRefuse();
    void NegotiationCounterOffer();
    void RefreshNegotiationFromTiles();
    void RefreshNegotiationToTiles();
    // ---- Administration (CoreTestControllerAdministration.cpp)
    void Select();
    void Plus1();
    void Minus1();
    void Plus2();
    void Minus2();
    void Plus3();
    void Minus3();
    void Build();
    void BuildWithFreeBuilding();
    // What the loaded group's targets add, in money: the buildings asked for
    // beyond those built, each at its street's building price.
    std::int32_t GetActualConstructionPrice() const;
    void RefreshAdministrationView();

    // The match (null when none could be built) and its host.
    Game* GetGame() const { return game.get(); }
    ConsoleMatchHost* GetMatchHost() const { return host.get(); }

private:
    // ---- Building the match (CoreTestController.cpp)
    GameConfig StoredOrShippedRules() const;
    void BuildMatch(std::int32_t testers, std::int32_t ias);
    void Unsubscribe();
    void Log(std::string_view entry);
    // A message or a refusal: its text and a blank line.
    void Message(std::string_view message);
    void Panels();
    // Refuses a command when there is no match.
    bool NoMatch();
    Player& OnTurn() const;

    // ---- Handlers (CoreTestControllerEvents.cpp)
    template <typename... Args, typename Handler>
    void Listen(base::Event<Args...>& event, Handler handler) {
        event.Subscribe(this, std::move(handler));
    }
    void SubscribeAheadOfProtocol();
    void SubscribeTurns();
    void SubscribeLandings();
    void SubscribeDealings();
    void SubscribeComputerRequests();
    void OnStartTurnBeforeMove(Player& player);
    void OnEmptyObtainable(const PlayerActions& actions, ObtainableTile& tile);
    void OnPaymentDue(Player& payer, Player* receiver, std::int32_t amount, Tile& tile, const std::string& entry);
    void OnPlayerGetCard(Player& player, Card& card);
    void OnPlayerMakesOffer(const std::shared_ptr<Trade>& trade);
    void OnIaBuilt(IAPlayer& player, const Constructions& constructions, std::int32_t amount);
    void OnIaAuctionBid(IAPlayer& player, std::int32_t cash);

    // ---- Commands' checks and steps (CoreTestControllerTurn.cpp)
    // The first turn-order refusal that applies; the roll commands test all
    // five, EndTurn the first three.
    std::optional<std::string_view> TurnOrderRefusal(bool beforeRoll) const;
    bool RefusedBeforeRoll();
    // The refusal of a typed text that is not a whole number.
    void NotAWholeNumber(std::string_view text);
    // The typed whole number, or a refusal.
    std::optional<std::int32_t> TypedNumber(const engine::InputField& field);
    // The tile of a typed 1-based number, or a refusal.
    Tile* TypedTile(std::string_view text);
    void ForgetPendingChoice();
    void ClearPayment();

    // ---- Negotiation steps (CoreTestControllerNegotiation.cpp)
    Player* PlayerNamed(std::string_view name) const;
    // Adds (or removes) the tile typed for the offering or the receiving
    // side, after that side's checks.
    ObtainableTile* TypedNegotiationProperty(engine::InputField& field);
    ObtainableTile* TypedOwnPropertyToMortgage(std::string_view notObtainable);
    void ChangeFromTiles(bool add);
    void ChangeToTiles(bool add);
    // The typed cash of a side (0 when empty), or a refusal.
    std::optional<std::int32_t> TypedCash(const engine::InputField& field);
    // Reads both cash inputs into the negotiation; false after a refusal.
    bool ReadNegotiationCash();
    void Propose(Player& from, const std::vector<ObtainableTile*>& fromTiles, std::int32_t fromCash, Player& to,
                 const std::vector<ObtainableTile*>& toTiles, std::int32_t toCash);
    void ResetNegotiation();
    std::string TilesText(const std::vector<ObtainableTile*>& tiles) const;

    // ---- Administration steps (CoreTestControllerAdministration.cpp)
    bool RefusedWithoutGroup();
    void ChangeTarget(std::size_t street, std::int32_t change);
    // Builds the targets; the number of buildings added, none after a refusal.
    std::optional<std::int32_t> BuildTargets();
    void LeaveAdministration();

    const app::ShippedDocuments& documents_;
    CoreTestOptions options_;
    std::unique_ptr<RuntimeRandomSource> runtimeChance_;
    std::unique_ptr<ConsoleMatchHost> host;

    // The match and its state as the console follows it.
    std::unique_ptr<Game> game;
    GameConfig gameConfig;
    std::vector<Player*> playersList;
    std::shared_ptr<BuyTileAction> actualBuyTileAction;
    std::shared_ptr<StartAuctionAction> actualAuctionTileAction;
    bool payingRent = false;
    Player* payRentOccupier = nullptr;
    Player* payRentOwner = nullptr;
    std::int32_t payRentRent = 0;
    Tile* payRentTile = nullptr;
    std::shared_ptr<::Auction> actualAuction;
    bool negotiating = false;
    bool makingOffer = false;
    Player* fromPlayer = nullptr;
    Player* toPlayer = nullptr;
    std::vector<ObtainableTile*> negotiationFromTiles;
    std::vector<ObtainableTile*> negotiationToTiles;
    std::int32_t negotiationFromCash = 0;
    std::int32_t negotiationToCash = 0;
    std::shared_ptr<Trade> actualTrade;
    bool administrating = false;
    const Neighbor* actualAdministrationNeighbor = nullptr;
    Constructions actualAdministration;
};

} // namespace console
