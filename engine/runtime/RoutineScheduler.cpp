/*
 * Keeps three kinds of deferred work, each tied to an owning component, and runs it when the frame
 * loop calls RunDue and later RunEndOfFrame. A routine runs at once in Start up to its first wait;
 * from then on Advance resumes it, called from whichever of the two stages its wait belongs to.
 * Callbacks may stop, cancel or add work while a stage runs, so the stages work from lists of ids
 * or a separate batch. Ids come from one rising counter, so walking the maps follows the order of
 * creation. Owners are raw pointers, which makes OwnerDestroyed necessary before a component is
 * freed.
 */
#include "engine/runtime/RoutineScheduler.h"

#include "engine/runtime/Component.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {
namespace {

// A wait this close to its length counts as over, so summed frame steps never
// miss a due time by rounding.
constexpr double kDueSlack = 1e-6;

std::string Where(const std::source_location& where) {
    std::string file = where.file_name();
    const auto slash = file.find_last_of('/');
    if (slash != std::string::npos) file.erase(0, slash + 1);
    return file + ":" + std::to_string(where.line());
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

} // namespace

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, RoutineEnd end, std::source_location where) {
    // An owner that is already inactive will send no disable notice to end this routine, so it is
    // not started and the caller gets an empty handle.
    if (end == RoutineEnd::OnDisable && !owner.IsActiveAndEnabled()) return {};
    const std::uint64_t id = nextId_++;
    routines_.emplace(id, RoutineEntry{&owner, std::move(routine), end, where});
    // The first stretch runs before the caller has its handle. A routine that finishes without
    // waiting is already gone when Start returns, and an exception it throws leaves through Start.
    Advance(id);
    return {id};
}

void RoutineScheduler::Advance(std::uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    RoutineEntry& entry = it->second;
    // While this is set, Stop only leaves a request, because erasing the entry would destroy the
    // coroutine in the middle of its own execution.
    entry.running = true;
    bool suspended;
    try {
        suspended = entry.routine.Resume();
    } catch (...) {
        routines_.erase(id);
        throw;
    }
    // The map only grows or loses other entries while a routine runs, so
    // `entry` still stands.
    entry.running = false;
    // A stop asked for during the run takes effect here, once the coroutine has suspended and can
    // be destroyed.
    if (!suspended || entry.stopRequested) {
        routines_.erase(id);
        return;
    }
    // Waits are measured from the moment of suspension. The frame number is kept as well, so that
    // IsDue can refuse a second resume in the same frame.
    entry.waitStart = time_.GetTime();
    entry.waitFrame = time_.GetFrameCount();
    if (entry.routine.Wait().kind == RoutineWait::Kind::EndOfFrame)
        endOfFrame_.push_back(EndOfFrameItem{entry.owner, {}, id});
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto it = routines_.find(handle.id);
    if (it == routines_.end()) return;
    if (it->second.running)
        it->second.stopRequested = true; // ends when it next waits
    else
        routines_.erase(it);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Stop may erase from routines_, so the ids are gathered first instead of erasing under the
    // iterator.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, entry] : routines_)
        if (entry.owner == &owner) ids.push_back(id);
    for (std::uint64_t id : ids) Stop({id});
}

void RoutineScheduler::Invoke(Component& owner, std::string name, float seconds, std::function<void()> call) {
    // The frame number holds back even a delay of zero until a later frame's RunDue.
    invokes_.emplace(nextId_++, InvokeEntry{&owner, std::move(name), time_.GetTime() + seconds, time_.GetFrameCount(),
                                            std::move(call)});
}

void RoutineScheduler::CancelInvoke(const Component& owner, std::string_view name) {
    std::erase_if(invokes_, [&](const auto& item) { return item.second.owner == &owner && item.second.name == name; });
}

void RoutineScheduler::CancelAllInvokes(const Component& owner) {
    std::erase_if(invokes_, [&](const auto& item) { return item.second.owner == &owner; });
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const auto& item) { return item.second.owner == &owner && item.second.name == name; });
}

void RoutineScheduler::RunAtEndOfFrame(Component& owner, std::function<void()> call) {
    endOfFrame_.push_back(EndOfFrameItem{&owner, std::move(call), 0});
}

void RoutineScheduler::OwnerDisabled(const Component& owner) {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, entry] : routines_)
        if (entry.owner == &owner && entry.end == RoutineEnd::OnDisable) ids.push_back(id);
    for (std::uint64_t id : ids) Stop({id});
}

void RoutineScheduler::OwnerDestroyed(const Component& owner) {
    StopAll(owner);
    CancelAllInvokes(owner);
    // Queued items can simply be erased, but RunEndOfFrame may be indexing the running batch, so
    // there the owner is blanked and the item is skipped when its turn comes.
    std::erase_if(endOfFrame_, [&](const EndOfFrameItem& item) { return item.owner == &owner; });
    for (EndOfFrameItem& item : runningEndOfFrame_)
        if (item.owner == &owner) item.owner = nullptr;
}

bool RoutineScheduler::IsDue(const RoutineEntry& entry) const {
    if (entry.running || time_.GetFrameCount() <= entry.waitFrame) return false;
    const RoutineWait& wait = entry.routine.Wait();
    switch (wait.kind) {
    // Elapsed game time decides. A wait of 0.04 s begun at time 0 with frames of 0.02 s is refused
    // at 0.02 and passes at 0.04.
    case RoutineWait::Kind::Seconds: return time_.GetTime() - entry.waitStart + kDueSlack >= wait.seconds;
    case RoutineWait::Kind::Until: return wait.condition();
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::EndOfFrame:
    case RoutineWait::Kind::None: return false;
    }
    return false;
}

void RoutineScheduler::RunDue() {
    std::vector<std::pair<double, std::uint64_t>> dueCalls;
    for (const auto& [id, call] : invokes_)
        if (time_.GetFrameCount() > call.frame && time_.GetTime() + kDueSlack >= call.due)
            dueCalls.emplace_back(call.due, id);
    // Pairs compare by due time and then by id, so calls due at the same time run in the order
    // they were asked for.
    std::sort(dueCalls.begin(), dueCalls.end());
    for (const auto& [due, id] : dueCalls) {
        auto it = invokes_.find(id);
        if (it == invokes_.end()) continue; // cancelled by an earlier call
        // The call is moved out and its entry erased first, so it may cancel or queue calls, even
        // under its own name, without destroying the function being run.
        std::function<void()> call = std::move(it->second.call);
        invokes_.erase(it);
        call();
    }

    std::vector<std::uint64_t> waiting;
    // Taken after the delayed calls, so this list includes routines they started; IsDue still
    // holds those back until a later frame.
    for (const auto& [id, entry] : routines_) waiting.push_back(id);
    for (std::uint64_t id : waiting) {
        auto it = routines_.find(id);
        if (it != routines_.end() && IsDue(it->second)) Advance(id);
    }
}

void RoutineScheduler::RunEndOfFrame() {
    // The batch is a member so that OwnerDestroyed can reach it, and it is apart from endOfFrame_
    // so that new work does not extend this loop.
    runningEndOfFrame_ = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (std::size_t i = 0; i < runningEndOfFrame_.size(); ++i) {
        EndOfFrameItem& item = runningEndOfFrame_[i];
        if (!item.owner) continue;
        if (item.call) {
            std::function<void()> call = std::move(item.call);
            call();
        } else {
            // If the routine was stopped after it was queued, Advance finds no entry and does
            // nothing.
            Advance(item.routineId);
        }
    }
    runningEndOfFrame_.clear();
}

std::vector<std::string> RoutineScheduler::Describe() const {
    std::vector<std::string> lines;
    for (const auto& [id, entry] : routines_) {
        std::string line = "routine started at " + Where(entry.where) + " on " + entry.owner->Describe() + ": ";
        const RoutineWait& wait = entry.routine.Wait();
        switch (wait.kind) {
        case RoutineWait::Kind::Seconds:
            line += "waiting " + Seconds(wait.seconds) + ", " +
                    Seconds(std::max(0.0, wait.seconds - (time_.GetTime() - entry.waitStart))) + " left";
            break;
        case RoutineWait::Kind::Until: line += "waiting until a condition holds"; break;
        case RoutineWait::Kind::EndOfFrame: line += "waiting for the end of the frame"; break;
        case RoutineWait::Kind::NextFrame: line += "waiting for the next frame"; break;
        case RoutineWait::Kind::None: line += "running"; break;
        }
        lines.push_back(std::move(line));
    }
    for (const auto& [id, call] : invokes_)
        lines.push_back("delayed call \"" + call.name + "\" on " + call.owner->Describe() + ", due in " +
                        Seconds(std::max(0.0, call.due - time_.GetTime())));
    // Items without a call stand for routines waiting for the end of the frame, which the first
    // loop has already listed.
    for (const EndOfFrameItem& item : endOfFrame_)
        if (item.call) lines.push_back("end-of-frame work queued by " + item.owner->Describe());
    return lines;
}

} // namespace engine
