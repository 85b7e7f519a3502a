#include "core/Actions/PlayerActions/LandingChoices.h"

#include <utility>
#include <vector>

#include "base/ThreadSpare.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

namespace {
// The emptied lists of the tiles gone on this thread, with their room.
using ThreadSpareLists = base::ThreadSpare<LandingChoices, std::vector<PlayerActions>>;

// A choice handed out without a count: it lives as long as its tile.
std::shared_ptr<PlayerAction> Uncounted(PlayerAction& choice) { return {std::shared_ptr<void>(), &choice}; }
}  // namespace

LandingChoices::~LandingChoices() {
  std::vector<PlayerActions>* spares = ThreadSpareLists::Get();
  if (spares == nullptr || offered.capacity() == 0) return;
  offered.clear();
  spares->push_back(std::move(offered));
}

void LandingChoices::Make(ObtainableTile& tile) {
  choices.emplace(tile);
  std::vector<PlayerActions>* spares = ThreadSpareLists::Get();
  if (spares != nullptr && !spares->empty()) {
    offered = std::move(spares->back());
    spares->pop_back();
  } else {
    offered.reserve(3);
  }
}

const PlayerActions& LandingChoices::OfferedTo(const Player& player, ObtainableTile& tile) {
  if (!choices) Make(tile);
  offered.clear();
  if (player.GetCash() >= tile.GetPrice()) offered.push_back(Uncounted(choices->buy));
  offered.push_back(Uncounted(choices->auction));
  if (player.GetCash() >= tile.GetInvestmentPrice()) offered.push_back(Uncounted(choices->invest));
  return offered;
}
