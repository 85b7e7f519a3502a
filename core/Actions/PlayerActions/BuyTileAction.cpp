/*
 * Buys a tile by two routes that share Transfer: the offered purchase checks the offer and the
 * cash and then raises the event, while the dealt one checks only that nobody owns the tile.
 */
#include "core/Actions/PlayerActions/BuyTileAction.h"

#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

bool BuyTileAction::DoAction(Game& game) {
  Player& player = game.GetActualPlayer();
  // Both checks come before Transfer, so a refusal changes nothing.
  if (!StillOffered(game) || player.GetCash() < tile.GetPrice()) return false;
  Transfer(game, player);
  game.OnTileBought(player, tile, tile.GetPrice());
  return true;
}

bool BuyTileAction::DoAction(Game& game, Player& newPlayer) {
  if (tile.GetOwner() != nullptr) return false;
  Transfer(game, newPlayer);
  return true;
}

void BuyTileAction::Transfer(Game& game, Player& buyer) {
  const std::int32_t price = tile.GetPrice();
  buyer.AddCash(-price);
  game.AddBankPayed(price);
  buyer.AddTile(tile);
  tile.SetOwner(game, &buyer);
}
