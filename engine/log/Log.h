#pragma once
// Information, warning and error lines for the whole program. Every line goes
// to stderr and to each LogSink that is attached (tests attach a LogCapture).
// Control bytes (below 0x20, and 0x7f) are written as "\xNN", so no logged
// text can break a line, forge another one or drive the terminal.
// Safe to call from any thread.

#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Receives every line written while it is attached.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // A sink is called with the log's lock held: it must not log itself.
    static void Attach(LogSink& sink);
    static void Detach(LogSink& sink);
};

std::string_view LogLevelName(LogLevel level);

} // namespace engine
