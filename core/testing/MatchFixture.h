// A small match for the rules engine's tests, built from one set of options:
// the tiny fixture board and the fixture rules read from core/testdata (see
// its README), a scripted random source (with nothing queued every draw
// answers its lower bound, so the decks keep document order) or a seeded one.
// The fixture is the match's passive host and owns it; NewMatch builds the
// same match on another host. Class-wide events are cleared when it goes.
//
//    0 cornerStart    1 streetA1 (A)   2 cardTile0 (deck 0)  3 streetA2 (A)
//    4 taxPlain       5 companyCount   6 cornerJail          7 streetB1 (B)
//    8 streetB2 (B)   9 streetB3 (B)  10 companyDice        11 cornerFree
//   12 taxSemaphore  13 roulette      14 cardTile1 (deck 1) 15 cornerGoToJail
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Actions/CardActions/CardAction.h"
#include "core/Actions/TileActions/TileAction.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/Investment.h"
#include "core/Player.h"
#include "core/ScriptedRandom.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Tiles/Tile.h"
#include "core/testing/PassiveHost.h"

// A fixture document of core/testdata, by file name ("TinyBoard.json").
DocumentReader::Json LoadFixture(const std::string& name);

struct MatchSeat {
    std::string name;
    bool computer = false;
};

// `count` people named `prefix` followed by their seat number.
std::vector<MatchSeat> NumberedSeats(int count, const std::string& prefix = "p");

// Every member has a default, so a test names only what it changes.
struct MatchOptions {
    // In seat order; the seat number is the colour.
    std::vector<MatchSeat> seats = NumberedSeats(2);
    // Every seat's starting cash.
    std::int32_t cash = 1000;
    // The board document; the tiny board when empty.
    std::optional<DocumentReader::Json> board = std::nullopt;
    // A board document shared with other matches, used instead of `board`.
    std::shared_ptr<const DocumentReader::Json> sharedBoard = nullptr;
    // Changes the fixture rules before the match reads them.
    std::function<void(DocumentReader::Json&)> editRules = {};
    // Draws from a seeded source instead of the scripted one.
    std::optional<std::uint32_t> seed = std::nullopt;
};

// Gives `owner` the property, as a purchase would, without charging him.
void GiveProperty(Game& match, Player& owner, ObtainableTile& property);

class MatchFixture : public PassiveHost {
public:
    // The match of `options` on `host`.
    static std::unique_ptr<Game> NewMatch(MatchOptions options, GameHost& host);

    MatchFixture() : MatchFixture(MatchOptions{}) {}
    explicit MatchFixture(MatchOptions options);
    ~MatchFixture() override;
    MatchFixture(const MatchFixture&) = delete;
    MatchFixture& operator=(const MatchFixture&) = delete;

    Game& game() { return *match; }
    Player& player(int seat) { return *match->GetPlayers().at(static_cast<std::size_t>(seat)); }
    // The scripted source (the match must not draw from a seed).
    ScriptedRandom& draws();
    GameConfig& rules() { return match->GetGameConfig(); }

    // The board tile with this id, as its class (the id must exist).
    template <typename TileClass = Tile>
    TileClass& tile(const std::string& id) {
        Tile* found = match->FindTile(id);
        if (found == nullptr) throw std::logic_error("no tile " + id);
        return static_cast<TileClass&>(*found);
    }

    // Gives `owner` the property, as a purchase would, without charging him.
    template <typename TileClass>
    TileClass& Own(Player& owner, TileClass& property) {
        GiveProperty(*match, owner, property);
        return property;
    }

    // Places an investment of `investor` on the property, linked from both sides.
    std::shared_ptr<Investment> Invest(Player& investor, ObtainableTile& property, std::int32_t amount);
    // Runs every action of `on` for `walker` as a landing (or a pass).
    void Land(Player& walker, Tile& on, bool landed = true);

private:
    std::unique_ptr<Game> match;
};
