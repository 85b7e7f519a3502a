#pragma once
// Keeps the routines, delayed calls and end-of-frame work that components
// own, and runs each when it is due. Used by the runtime's frame loop;
// components reach it through their own StartRoutine, Invoke and
// RunAtEndOfFrame.

#include "engine/runtime/Routine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine, RoutineEnd end, std::source_location where);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);

    void Invoke(Component& owner, std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(const Component& owner, std::string_view name);
    void CancelAllInvokes(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;

    void RunAtEndOfFrame(Component& owner, std::function<void()> call);

    // The owner stopped being active and enabled: its OnDisable routines end.
    void OwnerDisabled(const Component& owner);
    // The owner is being destroyed: everything it owns ends.
    void OwnerDestroyed(const Component& owner);

    // The routines stage: delayed calls that are due, in the order they fall
    // due, then routines whose wait is over, in the order they started.
    void RunDue();
    // The end-of-frame queue, in the order it was filled. Work queued while
    // it runs waits for the next frame's end.
    void RunEndOfFrame();

    std::size_t RoutineCount() const { return routines_.size(); }
    std::size_t EndOfFrameCount() const { return endOfFrame_.size(); }
    std::size_t InvokeCount() const { return invokes_.size(); }
    // One line per waiting item, for stall reports.
    std::vector<std::string> Describe() const;

private:
    struct RoutineEntry {
        Component* owner;
        Routine routine;
        RoutineEnd end;
        std::source_location where;
        double waitStart = 0;
        std::int64_t waitFrame = 0;
        bool running = false;
        bool stopRequested = false;
    };
    struct InvokeEntry {
        Component* owner;
        std::string name;
        double due;
        std::int64_t frame;
        std::function<void()> call;
    };
    struct EndOfFrameItem {
        Component* owner;
        std::function<void()> call; // empty for a routine's wait
        std::uint64_t routineId = 0;
    };

    // Runs the routine to its next wait and files it by that wait; drops it
    // when it finishes or was stopped meanwhile.
    void Advance(std::uint64_t id);
    bool IsDue(const RoutineEntry& entry) const;
    void Remove(std::uint64_t id);

    const Time& time_;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, RoutineEntry> routines_;
    std::map<std::uint64_t, InvokeEntry> invokes_;
    std::vector<EndOfFrameItem> endOfFrame_;
    std::vector<EndOfFrameItem> runningEndOfFrame_; // the batch now running
};

} // namespace engine
