/*
 * Fills and switches the property card with two views, a short one and a detailed one. Open stores
 * the tile, activates the card, writes the texts of both views and ends in the short one; MoreInfo
 * and LessInfo then only show and hide layouts and buttons. They rely on the tile stored by Open,
 * which is kept as a plain pointer and must outlive its use here.
 */
#include "popups/TradeTileDataPopUp.h"

#include "core/PersistenceHelper.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/CompanyTile.h"
#include "popups/DialogTexts.h"

#include <cstdint>

namespace popups {

using dialog::Show;
using dialog::Write;

namespace {

std::string Money(std::int32_t amount) { return PersistenceHelper::ToMoneyFormat(amount); }

void WriteAll(const std::vector<engine::Ref<engine::Text>>& texts, const std::string& value) {
    for (const engine::Ref<engine::Text>& text : texts) Write(text, value);
}

} // namespace

void TradeTileDataPopUp::Open(const ObtainableTile& tile, engine::Color band) {
    actualTile = &tile;
    GetObject().SetActive(true);
    FillIn(band);
}

void TradeTileDataPopUp::FillIn(engine::Color band) {
    const ObtainableTile& tile = *actualTile;
    WriteAll(tileNameTexts, dialog::TitleOf(tile));
    WriteAll(tileSellPriceTexts, Money(tile.GetPrice()));
    Write(buildingMoreInfo_MortgagePrice, Money(tile.GetMortgagePrice()));
    Write(airlinesMoreInfo_MortgagePrice, Money(tile.GetMortgagePrice()));
    for (const engine::Ref<engine::Image>& holder : tileColorHolders) dialog::Tint(holder, band);
    dialog::Tint(tileIcon, band);
    if (const auto* street = dynamic_cast<const BuildingTile*>(&tile)) {
        const std::vector<std::int32_t>& rents = street->GetRentPrices();
        // Rows beyond the street's rents are written as empty text, so values from a previously
        // shown street do not remain.
        for (std::size_t i = 0; i < buildingMoreInfo_TilePayPrices.size(); ++i)
            Write(buildingMoreInfo_TilePayPrices[i], i < rents.size() ? Money(rents[i]) : std::string());
        Write(buildingMoreInfo_HousePrice, Money(street->GetPricePerBuild()));
        Write(buildingMoreInfo_HotelPrice, Money(street->GetPricePerBuild()));
    } else if (const auto* company = dynamic_cast<const CompanyTile*>(&tile)) {
        // Entry i stands for i + 1 companies held: with a fee of 4 the fourth entry is 4 × 4 = 16.
        for (std::size_t i = 0; i < airlinesMoreInfo_TilePayPrices.size(); ++i)
            Write(airlinesMoreInfo_TilePayPrices[i],
                  Money(static_cast<std::int32_t>(static_cast<std::int64_t>(company->GetCompanyTax()) *
                                                  static_cast<std::int64_t>(i + 1))));
    }
    Show(mortgageLayout, tile.IsMortgaged());
    LessInfo();
}

void TradeTileDataPopUp::MoreInfo() {
    // Anything that is not a street gets the company layout.
    const bool street = dynamic_cast<const BuildingTile*>(actualTile) != nullptr;
    Show(simpleInfoLayout, false);
    Show(btMoreInfoLayout, street);
    Show(ctMoreInfoLayout, !street);
    Show(moreDetails, false);
    Show(lessDetails, true);
}

void TradeTileDataPopUp::LessInfo() {
    Show(btMoreInfoLayout, false);
    Show(ctMoreInfoLayout, false);
    Show(simpleInfoLayout, true);
    Show(moreDetails, true);
    Show(lessDetails, false);
}

bool TradeTileDataPopUp::Close() {
    // Returns to the short view first, so the card is not left on its details.
    LessInfo();
    return PopUp::Close();
}

} // namespace popups
