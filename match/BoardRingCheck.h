#pragma once
// The check a board must pass before the board view is built on it: a ring
// of four sides of ten tiles, each side starting with its own corner (the
// start corner first, the jail corner second, where the match screen takes
// jailed tokens), and only tile ids of the view's tables, each once.

#include <optional>
#include <span>
#include <string>

class Game;

namespace match {

class BoardRingCheck {
public:
    static constexpr int kTilesPerSide = 10;
    static constexpr int kSides = 4;

    // The first problem of the ring, as a line naming the tile; none when it passes.
    static std::optional<std::string> FindProblem(std::span<const std::string> ringIds);
    static std::optional<std::string> FindProblem(const Game& game);
    // Writes the problem as one error line and answers false; true when it passes.
    static bool Accept(const Game& game);
};

} // namespace match
