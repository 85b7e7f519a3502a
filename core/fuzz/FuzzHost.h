// The smallest host a fuzzed match needs: the application's dice bounds, a
// match held, and deferred work dropped (nothing is played on).
#pragma once

#include "core/GameHost.h"

class FuzzHost : public GameHost {
 public:
  int MinDice() const override { return 2; }
  int MaxDice() const override { return 12; }
  void DelayedMethod(StepAction) override {}
  bool HoldsMatch() const override { return true; }
};
