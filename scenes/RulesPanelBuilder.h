#pragma once
// Builds the set-up's rules panel: its heading, a card with one row per
// offered rule (the rule's name, the button of its information box and its
// switch; the box below the row, shown on demand) and the way back to the
// seats. The panel starts hidden.

#include "scenes/RulesPanel.h"
#include "scenes/ScenePieces.h"

#include <functional>

namespace scenes {

class RulesPanelBuilder {
public:
    // `back` runs when the panel's back button is pressed.
    static RulesPanel& Build(ScenePieces& pieces, engine::SceneObject& parent, std::function<void()> back);
};

} // namespace scenes
