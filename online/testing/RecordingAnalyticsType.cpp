/*
 * Flattens an event to one line of text and appends it to the caller's list, which thus keeps the
 * order of the calls.
 */
#include "online/testing/RecordingAnalyticsType.h"

namespace online {

void RecordingAnalyticsType::CustomEvent(const std::string& eventName, int count,
                                         const std::vector<std::string>& data) {
    // Event "buy" with count 2 and data a, b gives "custom buy 2 | a | b".
    std::string line = "custom " + eventName + " " + std::to_string(count);
    for (const std::string& item : data) line += " | " + item;
    lines_.push_back(line);
}

void RecordingAnalyticsType::Add(const char* event, const AnalyticsBuilder& builder) {
    std::string line = event;
    for (const auto& [type, value] : builder.data) line += " " + std::string(DataTypeName(type)) + "=" + value;
    lines_.push_back(line);
}

} // namespace online
