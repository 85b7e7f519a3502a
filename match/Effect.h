#pragma once
// A timed animation of one property of one scene object (a position, a
// rotation, ...). Effects live in the EffectManager's table, which advances
// each of them once per physics step and removes it once it is finished;
// users keep a shared reference only to end one early.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace match {

class EffectManager;

class Effect {
public:
    using Callback = std::function<void()>;

    virtual ~Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    // The effect's key in the manager's table.
    std::string key;
    // Run once when the effect finishes, before it leaves the table.
    Callback finishedCallback;

    // Called at the manager's first frame for the effects then in its table.
    virtual void EffectStart() {}
    // Puts the property back to its start value.
    virtual void EffectReset() {}
    // Puts the property at its end value.
    virtual void EffectTerminate() {}
    // One step of the animation.
    virtual void EffectUpdate(float deltaTime) = 0;
    virtual bool IsFinished() const = 0;
    // Leaves the manager's table, terminated.
    virtual void EffectFinished();
    // The kind's name, part of a key the manager makes up.
    virtual std::string_view TypeName() const = 0;

    // What the manager calls each physics step: one step, then, once
    // finished, the callback and the removal.
    void InnerEffectUpdate(float deltaTime);

protected:
    explicit Effect(Callback finished) : finishedCallback(std::move(finished)) {}

private:
    friend class EffectManager;
    EffectManager* manager_ = nullptr;
};

} // namespace match
