/*
 * Keeps a process-wide list of named reset functions in the order of registration. Registering a
 * known name swaps its function but keeps its place, and a full run works through a snapshot of
 * the list.
 */
#include "engine/testhost/ClassWideReset.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct NamedReset {
    std::string name;
    std::function<void()> reset;
};

std::vector<NamedReset>& Resets() {
    // Built on first use, so static registration objects in other source files can run in whatever
    // order.
    static std::vector<NamedReset> resets;
    return resets;
}

} // namespace

void ClassWideReset::Register(std::string name, std::function<void()> reset) {
    auto& resets = Resets();
    auto it = std::find_if(resets.begin(), resets.end(), [&](const NamedReset& r) { return r.name == name; });
    if (it != resets.end())
        it->reset = std::move(reset);
    else
        resets.push_back({std::move(name), std::move(reset)});
}

void ClassWideReset::Unregister(const std::string& name) {
    std::erase_if(Resets(), [&](const NamedReset& r) { return r.name == name; });
}

void ClassWideReset::ResetAll() {
    // A copy, so a reset may register or unregister others.
    const std::vector<NamedReset> resets = Resets();
    // A reset unregistered during the run is still called; one added waits for the next run.
    for (const NamedReset& entry : resets) entry.reset();
}

std::vector<std::string> ClassWideReset::Names() {
    std::vector<std::string> names;
    for (const NamedReset& entry : Resets()) names.push_back(entry.name);
    return names;
}

} // namespace engine
