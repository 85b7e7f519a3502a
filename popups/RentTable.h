#pragma once
// A street's rents by building count (houses, then the hotel) as rows of a
// card face, each with its house or hotel icon, and the texts that show
// them. Positions are canvas units from the face's centre.

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Text.h"
#include "popups/DialogParts.h"

#include <vector>

class BuildingTile;

namespace popups {

struct RentRows {
    float width;
    float firstY, step;
    float valueX;
    engine::Vector2 value;
};

class RentTable {
public:
    static constexpr int kRows = 5;

    // The rows from the top of `face`; the texts of the rents they show.
    static std::vector<engine::Ref<engine::Text>> Build(DialogParts& parts, engine::SceneObject& face,
                                                        const RentRows& rows);
    // Row i shows the rent with i + 1 buildings.
    static void Write(const std::vector<engine::Ref<engine::Text>>& rents, const BuildingTile& street);
};

} // namespace popups
