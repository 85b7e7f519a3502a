// The actions of one tile visit, in the order they run: handed one by one to
// a sink while the visit lasts, or kept in a list (a visit gives at most two).
#pragma once

#include "core/Actions/ActionList.h"
#include "core/Actions/TileActions/TileAction.h"

// Receives the actions of one visit in order; each lives only during its call.
class TileActionSink {
 public:
  virtual void Take(TileAction&& action) = 0;

 protected:
  ~TileActionSink() = default;
};

using TileActions = ActionList<TileAction, 2>;
