/*
 * Stores a copy of the lines the log hands over. Writers and readers may be on different threads,
 * so the line list has its own mutex.
 */
#include "engine/log/LogCapture.h"

namespace engine {

LogCapture::LogCapture() { Log::Attach(*this); }

// Detaches before the members are destroyed, so no line arrives at a dead list.
LogCapture::~LogCapture() { Log::Detach(*this); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return Count(level, fragment) > 0;
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    int count = 0;
    // An empty fragment is found in any message, so it counts the whole level.
    for (const LogLine& line : lines_)
        if (line.level == level && line.message.find(fragment) != std::string::npos) ++count;
    return count;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void LogCapture::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(message)});
}

} // namespace engine
