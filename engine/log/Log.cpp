/*
 * Escapes a message, prints it to stderr with its level and passes the same escaped text to the
 * attached sinks. Info, Warning and Error all go through Write. One mutex guards both the output
 * and the sink list, which holds plain pointers, so a sink must be detached before it is
 * destroyed.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
};

// Built on first use, so logging also works while other statics are being initialised.
LogState& State() {
    static LogState state;
    return state;
}

std::string WithControlBytesEscaped(std::string_view message) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(message.size());
    for (const char c : message) {
        // A plain char may be signed; without the cast, UTF-8 bytes could be negative and pass for
        // control bytes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            escaped += c;
            continue;
        }
        escaped += "\\x";
        escaped += kHexDigits[byte >> 4];
        escaped += kHexDigits[byte & 0xf];
    }
    return escaped;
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
    const std::string line = WithControlBytesEscaped(message);
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const std::string_view name = LogLevelName(level);
    // A string_view need not end in a NUL, hence the explicit lengths.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(line.size()),
                 line.data());
    for (LogSink* sink : state.sinks) sink->Write(level, line);
}

void Log::Attach(LogSink& sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(&sink);
}

// Waits for a Write in progress, so the sink is no longer called once this returns.
void Log::Detach(LogSink& sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.sinks, &sink);
}

} // namespace engine
