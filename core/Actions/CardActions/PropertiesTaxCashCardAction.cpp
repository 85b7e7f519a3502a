/*
 * Adds up houses and hotels over the streets the player owns, prices them, and takes the sum from
 * his cash. The counting sits in a static function, so a charge can be worked out without an
 * action object and without paying it.
 */
#include "core/Actions/CardActions/PropertiesTaxCashCardAction.h"

#include "core/Game.h"
#include "core/Player.h"
#include "core/Saturate.h"
#include "core/Tiles/BuildingTile.h"

void PropertiesTaxCashCardAction::DoAction(Game& game, Player& player) {
  const std::int32_t charge = GetCharge(game, player, cashHouse, cashHotel);
  player.AddCash(-charge);
  game.OnPlayerGainsMoney(player, -charge);
}

std::int32_t PropertiesTaxCashCardAction::GetCharge(const Game& game, const Player& player, std::int32_t cashHouse,
                                                    std::int32_t cashHotel) {
  const std::int32_t housesPerHotel = game.GetGameConfig().GetAmountHousesPerHotel();
  // Counts are 64 bits wide so that the products below are too; only the final sum is clamped to
  // 32 bits.
  std::int64_t houses = 0;
  std::int64_t hotels = 0;
  for (const ObtainableTile* property : player.GetOwnedTiles()) {
    const BuildingTile* street = property->AsBuilding();
    // Properties that are not streets have no buildings and add nothing.
    if (street == nullptr) continue;
    const std::int32_t built = street->GetAmountBuilt();
    // The test for built > 0 keeps an empty street from counting as a hotel when the rule value is
    // 0 or less.
    if (built >= housesPerHotel && built > 0)
      ++hotels;
    else if (built > 0)
      houses += built;
  }
  return SaturateToInt32(hotels * cashHotel + houses * cashHouse);
}
