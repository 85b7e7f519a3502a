// Where the rules engine's plain log lines go. Silent until the host points
// the class-wide sink at its own log (the application at the platform log,
// tests at a recorder).
#pragma once

#include <functional>
#include <string_view>
#include <utility>

class CoreLog {
 public:
  enum class Level { Info, Warning };
  using Sink = std::function<void(Level, std::string_view)>;

  static void SetSink(Sink newSink) { sink = std::move(newSink); }
  static void Info(std::string_view line) { Write(Level::Info, line); }
  static void Warning(std::string_view line) { Write(Level::Warning, line); }

 private:
  static void Write(Level level, std::string_view line) {
    if (sink) sink(level, line);
  }

  static inline thread_local Sink sink;
};
