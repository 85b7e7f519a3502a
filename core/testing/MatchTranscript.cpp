/*
 * Plays one headless match to its result while writing it down as text: each event's name with the
 * state of the match at that moment, and the log lines between them, in the order they come.
 * Digest folds such a text into one 64-bit number.
 */
#include "core/testing/MatchTranscript.h"

#include <string_view>

#include "base/ConnectionBag.h"
#include "core/CoreLog.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/Tile.h"

namespace {

void WriteState(const Game& game, std::string& text) {
    text += ' ' + std::to_string(static_cast<int>(game.GetGameState())) + " seat " +
            std::to_string(game.GetActualPlayerIndex()) + " pots " + std::to_string(game.GetBankPayed()) + '/' +
            std::to_string(game.GetTaxPayed());
    for (const auto& player : game.GetPlayers()) {
        const Tile* tile = player->GetPosition();
        text += " | " + std::to_string(player->GetCash()) + ' ' + (tile != nullptr ? tile->GetId() : "-") + ' ' +
                std::to_string(player->GetJailedTurns());
    }
    text += '\n';
}

} // namespace

MatchTranscript::MatchTranscript(const SoakMatch& match) {
    HeadlessMatch headless(match.board, match.rules, match.options);
    const Game& game = headless.GetGame();
    // Declared after the match, so that the subscriptions end before the match they write about is
    // destroyed.
    base::ConnectionBag connections;
    Game::VisitEvents([&](const char* name, auto& event) {
        connections.Listen(event, [&, name](auto&&...) {
            text += name;
            WriteState(game, text);
        });
    });
    CoreLog::SetSink([&](CoreLog::Level level, std::string_view line) {
        text += level == CoreLog::Level::Info ? "info: " : "warning: ";
        text += line;
        text += '\n';
    });
    result = headless.Play();
    // The sink writes into this object's text, so it must not stay set after the constructor.
    CoreLog::SetSink(nullptr);
}

// FNV-1a, wrapping at 64 bits; the unsigned cast keeps bytes above 127 from being sign-extended.
// Empty text gives the starting value.
std::uint64_t MatchTranscript::Digest(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}
