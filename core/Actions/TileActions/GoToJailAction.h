// Jails the player: jailed turns from the rules, moved to the jail corner; the
// plain form also sets the moved flag and raises onJailed, the doubles form
// leaves both to its caller.
#pragma once

#include "core/Actions/TileActions/TileAction.h"

class GoToJailAction : public CopyableTileAction<GoToJailAction> {
 public:
  explicit GoToJailAction(bool isDoubleDice) : isDoubleDice(isDoubleDice) {}
  void DoAction(Game& game, Player& player) override;

 private:
  bool isDoubleDice;
};
