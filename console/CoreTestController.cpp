/*
 * Turns the stored seat counts into a running match and shows its state as text. Awake checks the
 * counts and builds the host and the match, Start begins play, and Update lets the host take its
 * waiting steps at the end of the frame, redrawing the panels when it reports that something ran.
 * When the counts are refused, the match and host stay null and the later steps test for that. The
 * panels are rewritten whole from the match each time, so they keep no state of their own.
 */
#include "console/CoreTestController.h"

#include "app/GameManager.h"
#include "core/DocumentError.h"
#include "core/IAPlayer.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/SeededRandom.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/CompanyTile.h"
#include "core/Tiles/TaxTile.h"
#include "core/save/RulesCheck.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"

#include <limits>
#include <string>

namespace console {

namespace {

std::string YesNo(bool value) { return value ? "si" : "no"; }

} // namespace

CoreTestController::CoreTestController(const app::ShippedDocuments& documents, CoreTestOptions options)
    : documents_(documents), options_(std::move(options)) {}

// Unsubscribing here as well as in OnDestroy covers a component that is destroyed without that
// call, so no event keeps a handler pointing at it.
CoreTestController::~CoreTestController() { Unsubscribe(); }

void CoreTestController::Awake() {
    const engine::PreferenceStore& prefs = engine::Preferences::Current();
    const std::int32_t testers = prefs.GetInt(kPlayersKey);
    const std::int32_t ias = prefs.GetInt(kIasKey);
    // The sum is taken in 64 bits, since two large stored numbers such as 2000000000 each would
    // overflow 32 bits.
    const std::int64_t seats = static_cast<std::int64_t>(testers) + ias;
    // The signs are tested separately because -1 and 3 add up to 2, which is within the limits.
    if (testers < 0 || ias < 0 || seats < kMinSeats || seats > kMaxSeats) {
        Message("No hay partida: se necesitan entre " + std::to_string(kMinSeats) + " y " + std::to_string(kMaxSeats) +
                " jugadores entre testers e ias, configúrelos en la escena de configuración.");
        return;
    }
    BuildMatch(testers, ias);
}

GameConfig CoreTestController::StoredOrShippedRules() const {
    const engine::PreferenceStore& prefs = engine::Preferences::Current();
    if (prefs.HasKey(GameManager::GAMECONFIG_KEY)) {
        // Text that does not parse and rules that fail the check both end in a warning and fall
        // through to the shipped rules, so bad stored rules never stop the console from opening.
        try {
            GameConfig stored(nlohmann::ordered_json::parse(prefs.GetString(GameManager::GAMECONFIG_KEY)));
            RulesCheck::Verify(stored);
            return stored;
        } catch (const nlohmann::json::exception& error) {
            engine::Log::Warning(std::string("rules console: the stored rules are not a document, the shipped ones "
                                             "are used: ") +
                                 error.what());
        } catch (const DocumentError& error) {
            engine::Log::Warning(std::string("rules console: the stored rules are refused, the shipped ones are "
                                             "used: ") +
                                 error.what());
        }
    }
    // The shipped rules are loaded and checked outside the try block: there is nothing left to
    // fall back on, so an error here goes to the caller.
    GameConfig shipped(documents_.Load(app::ShippedDocuments::kRules));
    RulesCheck::Verify(shipped);
    return shipped;
}

void CoreTestController::BuildMatch(std::int32_t testers, std::int32_t ias) {
    engine::Random& random = GetRuntime().GetRandom();
    // The options do not own their source, so the one made here is kept in a member that lives as
    // long as the component.
    if (options_.chance == nullptr) {
        runtimeChance_ = std::make_unique<RuntimeRandomSource>(random);
        options_.chance = runtimeChance_.get();
    }
    // The host comes before the match because the match's constructor takes it. The callback
    // ignores the player it receives, as ThrowDices acts on whoever is on turn.
    host = std::make_unique<ConsoleMatchHost>(*options_.chance, [this](Player&) { ThrowDices(); });
    const std::uint32_t seed =
        options_.matchSeed.value_or(static_cast<std::uint32_t>(random.Range(0, std::numeric_limits<int>::max())));

    Game::Players players;
    for (std::int32_t i = 0; i < testers; ++i)
        players.push_back(std::make_unique<Player>("tester" + std::to_string(i), kSeatCash,
                                                   static_cast<std::int32_t>(ColorType::Green)));
    for (std::int32_t i = 0; i < ias; ++i)
        players.push_back(
            std::make_unique<IAPlayer>("ia" + std::to_string(i), kSeatCash, static_cast<std::int32_t>(ColorType::Red)));
    gameConfig = StoredOrShippedRules();
    game = std::make_unique<Game>(std::move(players), documents_.Load(app::ShippedDocuments::kBoard), gameConfig, *host,
                                  std::make_unique<SeededRandom>(seed));
    // These pointers are borrowed from the match, which owns the players, and must not be used
    // after it is gone.
    for (const auto& player : game->GetPlayers()) playersList.push_back(player.get());

    if (options_.watch) options_.watch(*game);
    // Handlers added here have to come before Attach. Subscribed later, they would hear of a
    // payment after the protocol had already answered it, too late to hold back its hand-back.
    SubscribeAheadOfProtocol();
    host->Attach(*game);
    SuscribeEvents();
}

void CoreTestController::Start() {
    if (!game) return;
    // Cleared before StartGame, so that a payment announced during that call would not be wiped.
    payingRent = false;
    game->StartGame();
    Panels();
}

void CoreTestController::Update() {
    if (!host) return;
    RunAtEndOfFrame([this] {
        if (host->RunFrame()) Panels();
    });
}

void CoreTestController::OnDestroy() {
    Unsubscribe();
    if (host) host->Detach();
}

void CoreTestController::Unsubscribe() {
    // The events are visited without a match, so this also works when none was built. The lambda
    // is generic because the events differ in their argument types.
    Game::VisitEvents([this](const char*, auto& event) { event.Unsubscribe(this); });
}

void CoreTestController::Log(std::string_view entry) {
    if (logger) logger->Append(entry);
}

void CoreTestController::Message(std::string_view message) { Log(std::string(message) + "\n\n"); }

// True tells the command to stop, the refusal being already logged. OnTurn reads the match
// unchecked, so commands call this first.
bool CoreTestController::NoMatch() {
    if (game) return false;
    Message("No hay partida, les dije que sigan el orden correcto -.-");
    return true;
}

Player& CoreTestController::OnTurn() const { return game->GetActualPlayer(); }

void CoreTestController::Panels() {
    PrintPlayersInfo();
    PrintBoardInfo();
}

void CoreTestController::OnEndTurnBeforeMove() {
    host->HoldShown(false);
    Panels();
}

void CoreTestController::PrintPlayersInfo() {
    if (!playersLogger || !game) return;
    std::string text = "Jugadores(en orden de turno):\n";
    for (const Player* player : playersList) {
        // A player without a position is shown at number 0 with no name; a real tile at index 0 is
        // shown as number 1.
        const Tile* position = player->GetPosition();
        text += player->GetName() + " $" + std::to_string(player->GetCash()) + " posición: N° " +
                std::to_string(position ? position->GetBoardIndex() + 1 : 0) + " " +
                (position ? position->GetTitleId() : std::string()) + "\n";
        text += "Turnos en carcel: " + std::to_string(player->GetJailedTurns()) + "\n";
        text += "Puede usar pagar la mitad: " + YesNo(player->CanUseOneTimeHalfPay()) + "\n";
        text += "Puede usar construcción gratuita: " + YesNo(player->CanUseFreeBuilding()) + "\n";
        text += "Puede usar dados mágicos: " + YesNo(player->CanUseTrickDices()) + "\n";
        text += "El jugador ha perdido: " + YesNo(player->HasLost()) + "\n";
        text += "\n";
    }
    playersLogger->SetText(std::move(text));
}

void CoreTestController::PrintBoardInfo() {
    if (!boardLogger || !game) return;
    std::string text = "Tablero: \n";
    const auto& board = game->GetBoard();
    // Tiles are numbered from 1, as the tester types them, so number 1 is board entry 0.
    for (std::size_t n = 1; n <= board.size(); ++n) {
        Tile& tile = *board[n - 1];
        text += "N°" + std::to_string(n) + " " + tile.GetTitleId();
        // The type is narrowed in steps: price, owner and mortgage are printed for any property,
        // rent just for streets and companies. The casts to CompanyTile and TaxTile rely on the
        // tile type tested right before them.
        if (const ObtainableTile* property = tile.AsObtainable()) {
            const Player* owner = property->GetOwner();
            text += "\nPrecio: " + std::to_string(property->GetPrice()) + ", barrio: " +
                    (tile.GetNeighbor() ? PersistenceHelper::ToStringUnquoted(tile.GetNeighbor()->GetId())
                                        : std::string()) +
                    ", Dueño: " + (owner ? owner->GetName() : std::string("nadie"));
            if (const BuildingTile* street = tile.AsBuilding())
                text += ", Cantidad de casas(5 = hotel): " + std::to_string(street->GetAmountBuilt()) +
                        ", Alquiler: " + std::to_string(street->GetRent(*game));
            else if (tile.GetTileType() == TileType::Company)
                text += ", Alquiler: " + std::to_string(static_cast<const CompanyTile&>(tile).GetCompanyTax()) +
                        " por dado";
            text += ", Hipotecado: " + YesNo(property->IsMortgaged());
        } else if (tile.GetTileType() == TileType::Tax) {
            text += "\nImpuesto: " + std::to_string(static_cast<const TaxTile&>(tile).GetTax(*game));
        }
        text += "\n\n";
    }
    boardLogger->SetText(std::move(text));
}

} // namespace console
