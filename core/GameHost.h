// What the rules engine needs of the application that hosts a match: the
// accepted dice-sum bounds, the end-of-frame deferral through which every
// computer-player decision passes, and whether a current match is held.
#pragma once

#include "core/host/StepAction.h"

class GameHost {
 public:
  virtual ~GameHost() = default;

  // Smallest and largest dice sum that a throw accepts (2 and 12 in the app).
  virtual int MinDice() const = 0;
  virtual int MaxDice() const = 0;

  // Runs the action once at the end of the current frame.
  virtual void DelayedMethod(StepAction action) = 0;

  // True while the application holds a current match.
  virtual bool HoldsMatch() const = 0;
};
