#include "core/Tiles/SalaryTile.h"

#include "core/Actions/TileActions/PaySalaryAction.h"
#include "core/Actions/TileActions/PaySalaryLandedAction.h"
#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

SalaryTile::SalaryTile(const DocumentReader& element)
    : Tile(element, TileType::Salary), salary(element.Int(PersistenceHelper::TILE_SALARY_KEY)) {}

TileActions SalaryTile::GetActions(Game&, bool landed) {
  TileActions actions;
  if (landed)
    actions.push_back(std::make_unique<PaySalaryLandedAction>());
  else
    actions.push_back(std::make_unique<PaySalaryAction>());
  return actions;
}
