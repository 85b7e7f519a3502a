// The tiles, groups and decks read from one board document, checked and never
// played: a match copies them instead of reading the document again, so many
// matches on one shared document read it once. The copies point at the texts
// and rent tables of these prototypes; a match holds its definition for the
// ids' indices and until its copies are gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Cards/Card.h"
#include "core/Tiles/Tile.h"

struct BoardDefinition {
  struct Group {
    std::string id;
    std::vector<std::size_t> members;  // indices into tiles
  };

  std::vector<std::unique_ptr<Tile>> tiles;  // walking order, board indices set
  // For each tile, the steps to the next tile that acts when passed (0: none on the board).
  std::vector<std::int32_t> passGaps;
  std::vector<Group> groups;
  std::vector<std::unique_ptr<Card>> cards;   // every card, in document order
  std::vector<std::vector<std::size_t>> decks;  // indices into cards, unshuffled
  std::vector<std::size_t> investments;         // indices into cards, unshuffled
  std::unordered_map<std::string, std::size_t> tileIndices;  // by tile id
  std::unordered_map<std::string, std::size_t> cardIndices;  // by card id
};
