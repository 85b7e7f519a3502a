#pragma once
// What a run that timed out was still waiting for, in named sections (the
// runtime's routines and queues, and whatever reporters add: open dialogs,
// the rules engine's phase, ...). Printed as the failure message.

#include <string>
#include <utility>
#include <vector>

namespace engine {

class StallReport {
public:
    void Add(const std::string& section, std::string line);
    // Sections in the order first used, each line indented under its title.
    std::string Text() const;

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> sections_;
};

} // namespace engine
