/*
 * Lays out the rent rows of a street's card and later fills them with amounts. Build creates the
 * icons, counts and empty rent texts and returns the texts in row order, and Write relies on that
 * order to match each text to its price.
 */
#include "popups/RentTable.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "core/PersistenceHelper.h"
#include "core/Tiles/BuildingTile.h"
#include "popups/DialogTexts.h"

#include <string>

namespace popups {
namespace {

constexpr engine::Vector2 kIcon{60, 60};
constexpr engine::Vector2 kCount{60, 80};
constexpr float kIconInset = 40, kCountInset = 110;

constexpr app::LabelStyle kCountStyle{app::sizes::kBody, app::palette::kInkSoft, engine::TextAnchor::MiddleLeft};
constexpr app::LabelStyle kRentStyle{app::sizes::kBody, app::palette::kInk, engine::TextAnchor::MiddleRight};

} // namespace

std::vector<engine::Ref<engine::Text>> RentTable::Build(DialogParts& parts, engine::SceneObject& face,
                                                        const RentRows& rows) {
    std::vector<engine::Ref<engine::Text>> rents;
    // Positions count from the centre, so with a width of 800 the left edge is -400, icons sit at
    // -360 and counts at -290.
    const float left = -rows.width / 2;
    for (int i = 0; i < kRows; ++i) {
        const bool hotel = i == kRows - 1;
        const float y = rows.firstY - i * rows.step;
        const std::string index = std::to_string(i);
        parts.Picture("Icon " + index, face, hotel ? app::GamePictures::kIconHotel : app::GamePictures::kIconHouse,
                      {left + kIconInset, y}, kIcon);
        // Rows 0 to 3 show the counts 1 to 4; the hotel row has its icon alone.
        if (!hotel)
            parts.Text("Count " + index, face, {left + kCountInset, y}, kCount, kCountStyle)
                .SetText(std::to_string(i + 1));
        rents.emplace_back(&parts.Text("Rent " + index, face, {rows.valueX, y}, rows.value, kRentStyle));
    }
    return rents;
}

void RentTable::Write(const std::vector<engine::Ref<engine::Text>>& rents, const BuildingTile& street) {
    const std::vector<std::int32_t>& prices = street.GetRentPrices();
    // Price 0 is skipped, so five rows need six prices. A row without a price is written empty.
    for (std::size_t i = 0; i < rents.size(); ++i)
        dialog::Write(rents[i], i + 1 < prices.size() ? PersistenceHelper::ToMoneyFormat(prices[i + 1], "") : "");
}

} // namespace popups
