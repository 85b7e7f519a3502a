#pragma once
// A property's card inside the trade dialog: its name, price and mortgage
// value, and on request its details (a street's rents by buildings and its
// building prices, a company's fee by the number held) and whether it is
// mortgaged.

#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/SubPopUp.h"

#include <vector>

class ObtainableTile;

namespace popups {

class TradeTileDataPopUp : public SubPopUp {
public:
    engine::Ref<engine::SceneObject> simpleInfoLayout, btMoreInfoLayout, ctMoreInfoLayout, mortgageLayout;
    engine::Ref<engine::SceneObject> moreDetails, lessDetails;
    engine::Ref<engine::Image> tileIcon;
    std::vector<engine::Ref<engine::Image>> tileColorHolders;
    std::vector<engine::Ref<engine::Text>> tileNameTexts, tileSellPriceTexts;
    std::vector<engine::Ref<engine::Text>> buildingMoreInfo_TilePayPrices;
    engine::Ref<engine::Text> buildingMoreInfo_HousePrice, buildingMoreInfo_HotelPrice, buildingMoreInfo_MortgagePrice;
    std::vector<engine::Ref<engine::Text>> airlinesMoreInfo_TilePayPrices;
    engine::Ref<engine::Text> airlinesMoreInfo_MortgagePrice;

    using PopUp::Open;
    // Shows the card of the tile; `band` is its colour on the board.
    void Open(const ObtainableTile& tile, engine::Color band);
    void MoreInfo();
    void LessInfo();
    bool Close() override;

    const ObtainableTile* GetTile() const { return actualTile; }

private:
    void FillIn(engine::Color band);

    const ObtainableTile* actualTile = nullptr;
};

} // namespace popups
