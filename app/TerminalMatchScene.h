#pragma once
// The game's one scene until its screens exist: at its first frame it plays
// one seeded match of the shipped board and rules in the terminal (three
// seats, at most 1000 turns), printing the seed and then the match's events,
// and asks the application to quit. Errors of the documents or the match
// leave the frame as exceptions.

#include "app/ShippedDocuments.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Scene.h"

#include <cstdint>
#include <ostream>
#include <string_view>

namespace app {

class TerminalMatchScene : public engine::Component {
public:
    static constexpr std::string_view kSceneName = "TerminalMatch";
    static constexpr int kMaxTurns = 1000;

    // The documents must outlive the component.
    TerminalMatchScene(std::ostream& out, std::uint32_t seed, const ShippedDocuments& documents);

    // Fills a scene with the one object that plays.
    static void Build(engine::Scene& scene, std::ostream& out, std::uint32_t seed, const ShippedDocuments& documents);

    void Start() override;

private:
    std::ostream& out_;
    std::uint32_t seed_;
    const ShippedDocuments& documents_;
};

} // namespace app
