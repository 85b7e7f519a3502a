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

  static void SetSink(Sink newSink) {
    Kept& kept = KeptSink();
    kept.sink = std::move(newSink);
    active = kept.sink ? &kept.sink : nullptr;
  }
  static void Info(std::string_view line) { Write(Level::Info, line); }
  static void Warning(std::string_view line) { Write(Level::Warning, line); }

 private:
  // The check is all a line costs with no sink: the call is made apart.
  static void Write(Level level, std::string_view line) {
    if (active != nullptr) [[unlikely]] Emit(level, line);
  }
  [[gnu::cold, gnu::noinline]] static void Emit(Level level, std::string_view line) { (*active)(level, line); }

  // The sink set on this thread; it stops receiving once the thread's
  // objects are destroyed.
  struct Kept {
    Sink sink;
    ~Kept() { active = nullptr; }
  };
  static Kept& KeptSink() {
    static thread_local Kept kept;
    return kept;
  }
  // A plain pointer, so that a line written reads it without the thread's
  // lazy initialisation.
  static inline thread_local constinit const Sink* active = nullptr;
};
