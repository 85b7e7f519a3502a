/*
 * Stores the tile's texts and offers two ways to use VisitActions: RunActions executes each action
 * as it is handed over, GetActions collects copies for later. Both rely on a local sink, so a
 * subclass need only describe its visit once.
 */
#include "core/Tiles/Tile.h"

#include <utility>

#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

Tile::Tile(const DocumentReader& element, TileType tileType, bool actsWhenPassed)
    : tileType(tileType),
      actsWhenPassed(actsWhenPassed),
      texts(Texts{element.Unquoted(PersistenceHelper::TILE_ID_KEY), element.Unquoted(PersistenceHelper::TILE_IMAGE_KEY),
                  element.Unquoted(PersistenceHelper::TILE_TITLE_KEY)}) {}

void Tile::RunActions(Game& game, Player& player, bool landed) {
  class Runner final : public TileActionSink {
   public:
    Runner(Game& game, Player& player) : game(game), player(player) {}
    void Take(TileAction&& action) override { action.DoAction(game, player); }

   private:
    Game& game;
    Player& player;
  } runner(game, player);
  VisitActions(game, landed, runner);
}

TileActions Tile::GetActions(Game& game, bool landed) {
  class Collector final : public TileActionSink {
   public:
    // The action handed over is usually a temporary that dies after this call, so a clone is kept.
    void Take(TileAction&& action) override { actions.push_back(action.Clone()); }
    TileActions actions;
  } collector;
  VisitActions(game, landed, collector);
  return std::move(collector.actions);
}
