/*
 * Hands out a salary action on every visit, with a separate one for stopping.
 */
#include "core/Tiles/SalaryTile.h"

#include "core/Actions/TileActions/PaySalaryAction.h"
#include "core/Actions/TileActions/PaySalaryLandedAction.h"
#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

// The `true` marks the tile as acting when passed; without it a walk would skip the passing
// salary.
SalaryTile::SalaryTile(const DocumentReader& element)
    : Tile(element, TileType::Salary, true), salary(element.Int(PersistenceHelper::TILE_SALARY_KEY)) {}

void SalaryTile::VisitActions(Game&, bool landed, TileActionSink& sink) {
  if (landed)
    sink.Take(PaySalaryLandedAction());
  else
    sink.Take(PaySalaryAction());
}
