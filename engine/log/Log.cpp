#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

} // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "unknown";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const std::string_view name = LogLevelName(level);
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(message.size()), message.data());
    for (LogSink* sink : state.sinks) sink->Write(level, message);
}

void Log::Attach(LogSink& sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(&sink);
}

void Log::Detach(LogSink& sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.sinks, &sink);
}

} // namespace engine
