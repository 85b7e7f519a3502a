// What the rules engine needs of the application that hosts a match: the
// accepted dice-sum bounds, the end-of-frame deferral through which every
// computer-player decision passes, and whether a current match is held.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "core/host/StepAction.h"
#include "core/host/StepQueue.h"

class GameHost {
 public:
  virtual ~GameHost() = default;

  // Smallest and largest dice sum that a throw accepts (2 and 12 in the app);
  // a match reads them once, when it is built.
  virtual int MinDice() const = 0;
  virtual int MaxDice() const = 0;

  // Runs the action once at the end of the current frame.
  virtual void DelayedMethod(StepAction action) = 0;
  // The same for any callable: built in place in the host's frame queue when
  // it runs its deferrals in one.
  template <typename Action>
    requires(!std::same_as<std::remove_cvref_t<Action>, StepAction>)
  void DelayedMethod(Action&& action) {
    if (frameQueue != nullptr && frameQueue->HasRoom()) [[likely]]
      frameQueue->Add(std::forward<Action>(action));
    else
      DelayedOutOfLine<std::decay_t<Action>>(std::forward<Action>(action));
  }

  // True while the application holds a current match.
  virtual bool HoldsMatch() const = 0;

 protected:
  GameHost() = default;
  // A host whose DelayedMethod(StepAction) does nothing but add the action to `frameQueue`.
  explicit GameHost(StepQueue& frameQueue) : frameQueue(&frameQueue) {}

 private:
  // DelayedMethod when the action is not simply built in the frame queue's
  // room: out of line, and taking the action by value, so that the common
  // path needs no stack frame.
  template <typename Action>
  [[gnu::noinline]] void DelayedOutOfLine(Action action) {
    if (frameQueue != nullptr)
      frameQueue->Add(std::move(action));
    else
      DelayedMethod(StepAction(std::move(action)));
  }

  StepQueue* frameQueue = nullptr;
};
