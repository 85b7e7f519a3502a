#pragma once
// A state machine of animations. Each named state plays a clip (or none);
// a trigger moves the current state along a transition at the next
// animators stage, so the current state read right after setting a trigger
// is still the one that was playing. A trigger stays set until a transition
// takes it or it is reset. A state may go on to a next state when its clip
// has played out. The first state added is the default, taken again
// whenever the animator is switched on.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/ui/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::optional<AnimationClip> clip;
    // Taken when a clip that does not loop has played out; empty to hold.
    std::string next;
};

struct AnimatorStateInfo {
    std::string name;
    // The clip's length in seconds; 0 without a clip or a running animator.
    float length = 0;
    // Seconds into the state over its length (past 1 once played out).
    float normalizedTime = 0;
};

class Animator : public Component {
public:
    void AddState(AnimatorState state);
    // From a state (an empty name: from any state) on a trigger.
    void AddTransition(std::string fromState, std::string trigger, std::string toState);

    void SetTrigger(const std::string& trigger) { triggers_.insert(trigger); }
    void ResetTrigger(const std::string& trigger) { triggers_.erase(trigger); }
    bool IsTriggerSet(const std::string& trigger) const { return triggers_.contains(trigger); }

    // Running: switched on, on an active object, with states to play.
    bool IsInitialized() const;
    AnimatorStateInfo GetCurrentStateInfo() const;
    bool CurrentStatePlaysClip() const;
    // Enters the state now, from its start; an unknown name changes nothing.
    void Play(const std::string& state);

    // The animators stage: takes a trigger, moves time on, poses the objects.
    void Advance(float seconds);
    static void AdvanceAll(const Runtime& runtime, float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Transition {
        std::string from, trigger, to;
    };
    const AnimatorState* Current() const;
    void Enter(std::size_t state);
    void Pose() const;

    std::vector<AnimatorState> states_;
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_;
    std::size_t current_ = 0;
    float time_ = 0;
};

} // namespace engine
