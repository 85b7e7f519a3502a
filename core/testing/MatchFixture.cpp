/*
 * Builds a whole match from one set of options and gives tests direct ways to shape it. NewMatch
 * gathers the players, rules, random source and board and moves them into the Game; the fixture's
 * constructor calls it with itself as the host. The helpers then set ownership, investments and
 * landings on a match without playing its turns.
 */
#include "core/testing/MatchFixture.h"

#include <utility>

#include "core/GameConfig.h"
#include "core/IAPlayer.h"
#include "core/SeededRandom.h"

DocumentReader::Json LoadFixture(const std::string& name) {
    return DocumentReader::ParseFile(name, std::string(CORE_TESTDATA_DIR) + "/" + name);
}

std::vector<MatchSeat> NumberedSeats(int count, const std::string& prefix) {
    std::vector<MatchSeat> seats;
    for (int seat = 0; seat < count; ++seat) seats.push_back({prefix + std::to_string(seat)});
    return seats;
}

void GiveProperty(Game& match, Player& owner, ObtainableTile& property) {
    // Both sides are set, since the tile's owner and the owner's holdings must agree.
    owner.AddTile(property);
    property.SetOwner(match, &owner);
}

std::unique_ptr<Game> MatchFixture::NewMatch(MatchOptions options, GameHost& host) {
    Game::Players players;
    for (std::size_t seat = 0; seat < options.seats.size(); ++seat) {
        const MatchSeat& wanted = options.seats[seat];
        const auto color = static_cast<std::int32_t>(seat);
        if (wanted.computer) {
            players.push_back(std::make_unique<IAPlayer>(wanted.name, options.cash, color));
        } else {
            players.push_back(std::make_unique<Player>(wanted.name, options.cash, color));
        }
    }
    DocumentReader::Json rules = LoadFixture("Rules.json");
    if (options.editRules) options.editRules(rules);
    std::unique_ptr<RandomSource> random;
    // Tests whether a seed is present, not its value, so seed 0 also gives a seeded source.
    if (options.seed) {
        random = std::make_unique<SeededRandom>(*options.seed);
    } else {
        random = std::make_unique<ScriptedRandom>();
    }
    // The shared board wins when both are given, and then neither `board` nor the tiny board's
    // file is read.
    if (options.sharedBoard) {
        return std::make_unique<Game>(std::move(players), std::move(options.sharedBoard), GameConfig(std::move(rules)),
                                      host, std::move(random));
    }
    DocumentReader::Json board = options.board ? std::move(*options.board) : LoadFixture("TinyBoard.json");
    return std::make_unique<Game>(std::move(players), std::move(board), GameConfig(std::move(rules)), host,
                                  std::move(random));
}

// The base host is constructed before `match`, so the new game can already reach it through
// `*this`.
MatchFixture::MatchFixture(MatchOptions options) : match(NewMatch(std::move(options), *this)) {}

MatchFixture::~MatchFixture() {
    // The match goes while its host still exists, and before the class-wide events are cleared.
    match.reset();
    Game::UnSuscribeEventFromGame();
}

ScriptedRandom& MatchFixture::draws() {
    auto* scripted = dynamic_cast<ScriptedRandom*>(&match->GetRandom());
    if (scripted == nullptr) throw std::logic_error("the match draws from a seed");
    return *scripted;
}

std::shared_ptr<Investment> MatchFixture::Invest(Player& investor, ObtainableTile& property, std::int32_t amount) {
    auto investment = std::make_shared<Investment>(investor, property, amount);
    investor.AddInvestment(investment);
    property.SetInvestment(investment);
    return investment;
}

void MatchFixture::Land(Player& walker, Tile& on, bool landed) {
    for (auto& action : on.GetActions(*match, landed)) action->DoAction(*match, walker);
}
