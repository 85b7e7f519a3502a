#pragma once
// The registry of reset functions for class-wide state (single instances,
// class-wide events and flags) that would otherwise leak from one test into
// the next. The test host runs every registered reset when it starts and
// when it ends.
//
// Register from a source file of the test program itself (a registration in
// a static library's unused object file is dropped by the linker):
//
//     const ClassWideResetRegistration resetGame{"Game events", [] { Game::UnSuscribeEventFromGame(); }};

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ClassWideReset {
public:
    // Adds the reset, or replaces the one registered under the same name.
    static void Register(std::string name, std::function<void()> reset);
    static void Unregister(const std::string& name);
    // Runs every reset in the order registered.
    static void ResetAll();
    static std::vector<std::string> Names();
};

// Registers at construction, for static registration objects.
struct ClassWideResetRegistration {
    ClassWideResetRegistration(std::string name, std::function<void()> reset) {
        ClassWideReset::Register(std::move(name), std::move(reset));
    }
};

} // namespace engine
