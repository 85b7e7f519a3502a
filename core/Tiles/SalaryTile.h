// The start corner: passing it pays the salary, stopping on it the landing salary.
#pragma once

#include <cstdint>

#include "core/Tiles/Tile.h"

class SalaryTile : public Tile {
 public:
  // Reads "salary" (kept; payments use the rules' salary).
  explicit SalaryTile(const DocumentReader& element);

  void VisitActions(Game& game, bool landed, TileActionSink& sink) override;

  std::int32_t GetSalary() const { return salary; }

 private:
  std::int32_t salary;
};
