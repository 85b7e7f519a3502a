/*
 * Groups lines under section titles and renders them as text; a vector searched by title keeps the
 * sections in order of first use.
 */
#include "engine/testhost/StallReport.h"

#include <algorithm>

namespace engine {

void StallReport::Add(const std::string& section, std::string line) {
    auto it = std::find_if(sections_.begin(), sections_.end(), [&](const auto& s) { return s.first == section; });
    // A repeated title joins its existing section, even when other sections were added in between.
    if (it == sections_.end()) it = sections_.insert(sections_.end(), {section, {}});
    it->second.push_back(std::move(line));
}

std::string StallReport::Text() const {
    std::string text;
    for (const auto& [title, lines] : sections_) {
        text += title + ":\n";
        for (const std::string& line : lines) text += "  " + line + "\n";
    }
    return text;
}

} // namespace engine
