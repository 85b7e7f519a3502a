/*
 * Runs the state machine on a clock of seconds since the current state was entered. Every change
 * of state goes through Enter, which resets that clock and poses at once, so a new clip's start
 * shows without waiting for the next Advance. Advance either takes a transition, goes on to the
 * next state, or stays and poses at the new time. While the animator is not running Current is
 * null, so posing does nothing.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/render/ComponentRegistry.h"

namespace engine {

void Animator::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    // Only the first state is entered here; if added while switched off, it is entered by
    // OnEnable.
    if (states_.size() == 1 && IsActiveAndEnabled()) Enter(0);
}

void Animator::AddTransition(std::string fromState, std::string trigger, std::string toState) {
    transitions_.push_back(Transition{std::move(fromState), std::move(trigger), std::move(toState)});
}

bool Animator::IsInitialized() const {
    return IsActiveAndEnabled() && !states_.empty();
}

const AnimatorState* Animator::Current() const {
    return IsInitialized() ? &states_[current_] : nullptr;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    const AnimatorState* state = Current();
    if (!state) return AnimatorStateInfo{};
    float length = state->clip ? state->clip->length : 0.0f;
    return AnimatorStateInfo{state->name, length, length > 0 ? time_ / length : 0.0f};
}

bool Animator::CurrentStatePlaysClip() const {
    const AnimatorState* state = Current();
    return state && state->clip.has_value();
}

void Animator::Play(const std::string& state) {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == state) {
            Enter(i);
            return;
        }
}

void Animator::Enter(std::size_t state) {
    current_ = state;
    time_ = 0;
    Pose();
}

void Animator::Advance(float seconds) {
    if (!IsInitialized()) return;
    // Tried in the order added, at most one taken a call; this step's seconds are then dropped, so
    // the new state starts at exactly 0.
    for (const Transition& transition : transitions_) {
        if (!triggers_.contains(transition.trigger)) continue;
        if (!transition.from.empty() && transition.from != states_[current_].name) continue;
        triggers_.erase(transition.trigger);
        Play(transition.to);
        return;
    }
    time_ += seconds;
    const AnimatorState& state = states_[current_];
    if (state.clip && !state.clip->loop && time_ >= state.clip->length && !state.next.empty()) {
        Play(state.next);
        return;
    }
    Pose();
}

void Animator::Pose() const {
    const AnimatorState* state = Current();
    if (!state || !state->clip) return;
    const AnimationClip& clip = *state->clip;
    // At 1.2 s a 0.5 s clip is posed at 0.2 when it loops and held at 0.5 when not; fmod by a zero
    // length would give NaN.
    float at = clip.loop && clip.length > 0 ? std::fmod(time_, clip.length) : std::min(time_, clip.length);
    clip.Apply(GetObject(), at);
}

void Animator::AdvanceAll(const Runtime& runtime, float seconds) {
    for (Animator* animator : ComponentRegistry<Animator>::In(runtime)) animator->Advance(seconds);
}

void Animator::OnEnable() {
    ComponentRegistry<Animator>::Add(this);
    // A trigger left from before must not fire after the restart.
    triggers_.clear();
    if (!states_.empty()) Enter(0);
}

void Animator::OnDisable() {
    ComponentRegistry<Animator>::Remove(this);
}

} // namespace engine
