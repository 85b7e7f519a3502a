// A square of the board ring, built from one tile element of the board
// document. During a walk the match runs the actions of every tile it passes
// (landed false) and of the last one with landed true, in order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/PrototypePart.h"
#include "core/Tiles/TileActions.h"
#include "core/Tiles/TileType.h"

class BuildingTile;
class DocumentReader;
class Game;
class Neighbor;
class ObtainableTile;
class Player;

class Tile {
 public:
  // Reads "id" and "image" and "title" (printed text, double quotes removed).
  // `actsWhenPassed`: whether passing the tile, not only stopping on it, has actions.
  Tile(const DocumentReader& element, TileType tileType, bool actsWhenPassed = false);
  virtual ~Tile() = default;
  Tile& operator=(const Tile&) = delete;

  // Hands the actions of one visit to `sink`, in the order they run.
  virtual void VisitActions(Game& game, bool landed, TileActionSink& sink) = 0;
  // Runs the actions of one visit for the walking player, keeping none
  // (through VisitActions unless the tile runs them directly).
  virtual void RunActions(Game& game, Player& player, bool landed);
  // A fresh list of the actions to run for the walking player.
  TileActions GetActions(Game& game, bool landed);
  // False when a visit that does not stop here hands out no action, so a walk passes by.
  bool ActsWhenPassed() const { return actsWhenPassed; }

  const std::string& GetId() const { return texts->id; }
  const std::string& GetImageId() const { return texts->imageId; }
  const std::string& GetTitleId() const { return texts->titleId; }
  TileType GetTileType() const { return tileType; }
  Neighbor* GetNeighbor() const { return neighbor; }
  void SetNeighbor(Neighbor* group) { neighbor = group; }

  // The tile's index in the match's board (set by the match when it builds the ring).
  std::int32_t GetBoardIndex() const { return boardIndex; }
  void SetBoardIndex(std::int32_t index) { boardIndex = index; }

  // This tile as a property or a street, null when it is none (no RTTI needed).
  virtual ObtainableTile* AsObtainable() { return nullptr; }
  virtual const ObtainableTile* AsObtainable() const { return nullptr; }
  virtual BuildingTile* AsBuilding() { return nullptr; }
  virtual const BuildingTile* AsBuilding() const { return nullptr; }

 protected:
  // Copies of a never-played tile only (the board's definition); a copy
  // points at the texts of its prototype.
  Tile(const Tile&) = default;

  Neighbor* neighbor = nullptr;
  TileType tileType;
  std::int32_t boardIndex = -1;
  bool actsWhenPassed;

 private:
  struct Texts {
    std::string id;
    std::string imageId;
    std::string titleId;
  };
  PrototypePart<Texts> texts;
};
