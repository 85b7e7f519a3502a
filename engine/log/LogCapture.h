#pragma once
// Records the log lines written while it lives, with their level, so tests can
// check what was reported. Attaches on construction, detaches on destruction.

#include "engine/log/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LogLine {
    LogLevel level;
    std::string message;
    bool operator==(const LogLine&) const = default;
};

class LogCapture : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // Whether a line of this level contains the fragment.
    bool Contains(LogLevel level, std::string_view fragment) const;
    // How many lines of this level contain the fragment.
    int Count(LogLevel level, std::string_view fragment = {}) const;
    void Clear();

    void Write(LogLevel level, std::string_view message) override;

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

} // namespace engine
