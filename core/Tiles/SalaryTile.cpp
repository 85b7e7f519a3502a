#include "Tiles/SalaryTile.h"

#include "Actions/TileActions/PaySalaryAction.h"
#include "Actions/TileActions/PaySalaryLandedAction.h"
#include "DocumentReader.h"
#include "PersistenceHelper.h"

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
