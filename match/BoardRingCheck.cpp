/*
 * Finds the first rule of the board view that a ring of tile ids breaks and describes it in one
 * line. The length is checked first, then a single pass over the ids checks each against the
 * view's tables, the ids seen so far and the place of the corners. A match is checked by
 * collecting its ids in board order and passing them to the same code, and Accept turns the
 * outcome into a log line and a yes or no.
 */
#include "match/BoardRingCheck.h"

#include <set>
#include <vector>

#include "core/Game.h"
#include "core/PersistenceHelper.h"
#include "core/Tiles/Tile.h"
#include "engine/log/Log.h"
#include "match/GUITile.h"

namespace match {

namespace {

std::string Named(const std::string& id, std::size_t index) {
    return "tile \"" + id + "\" at index " + std::to_string(index);
}

} // namespace

std::optional<std::string> BoardRingCheck::FindProblem(std::span<const std::string> ringIds) {
    constexpr std::size_t kRing = kTilesPerSide * kSides;
    if (ringIds.size() != kRing) {
        // An empty ring has no last element to read, so it is described as "none".
        std::string last = ringIds.empty() ? "none" : "\"" + ringIds.back() + "\"";
        return "Board refused: the ring has " + std::to_string(ringIds.size()) + " tiles (last " + last +
               "); the board view lays out four sides of " + std::to_string(kTilesPerSide);
    }
    std::set<std::string> seen;
    for (std::size_t index = 0; index < ringIds.size(); ++index) {
        const std::string& id = ringIds[index];
        if (!GUITile::tileColorDictionary.contains(id))
            return "Board refused: " + Named(id, index) + " is not a tile of the board view";
        // insert answers false for an id already in the set, so the later of two copies is the one
        // named.
        if (!seen.insert(id).second) return "Board refused: " + Named(id, index) + " is on the ring twice";
        const bool corner = GUITile::corners.contains(id);
        const bool sideStart = index % kTilesPerSide == 0;
        // Sides are counted from 1 in the text: index 10 gives 10 / 10 + 1 = side 2.
        if (sideStart && !corner)
            return "Board refused: side " + std::to_string(index / kTilesPerSide + 1) + " starts with " +
                   Named(id, index) + ", not with a corner";
        if (corner && !sideStart)
            return "Board refused: corner " + Named(id, index) + " stands inside a side, not at its start";
        // A street here was already refused above, so this catches another corner in the start
        // corner's place.
        if (index == 0 && id != PersistenceHelper::CORNER_START_KEY)
            return "Board refused: the ring starts with " + Named(id, index) + ", not with the start corner";
        if (index == kTilesPerSide && id != PersistenceHelper::CORNER_JAIL_KEY)
            return "Board refused: the second side starts with " + Named(id, index) + ", not with the jail corner";
    }
    return std::nullopt;
}

std::optional<std::string> BoardRingCheck::FindProblem(const Game& game) {
    std::vector<std::string> ids;
    for (const std::unique_ptr<Tile>& tile : game.GetBoard()) ids.push_back(tile->GetId());
    // The span only views `ids`, which lives until the call returns; the answer holds its own
    // text.
    return FindProblem(ids);
}

bool BoardRingCheck::Accept(const Game& game) {
    std::optional<std::string> problem = FindProblem(game);
    if (problem) engine::Log::Error(*problem);
    return !problem;
}

} // namespace match
