// ronda-console: the rules test console, a developer tool beside the game. Its
// first scene asks for the numbers of human testers and computer players; the
// console scene then hosts a match of the rules engine driven from buttons.
// Usage: ronda-console [seed]
#include "app/ApplicationHost.h"
#include "app/ShippedDocuments.h"
#include "console/CoreTestScenes.h"
#include "engine/log/Log.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <random>
#include <string>

namespace {

// The seed given on the command line, a fresh one without; none when the
// argument is not a number.
std::optional<std::uint32_t> SeedOf(int argc, char** argv) {
    if (argc < 2) return std::random_device{}();
    try {
        return static_cast<std::uint32_t>(std::stoul(argv[1]));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int Run(int argc, char** argv) {
    const std::optional<std::uint32_t> seed = SeedOf(argc, argv);
    if (!seed) {
        std::cerr << "usage: ronda-console [seed]\n";
        return 2;
    }
    const app::ShippedDocuments documents = app::ShippedDocuments::Default();
    app::ApplicationHost host(console::CoreTestScenes::List(documents),
                              std::string(console::CoreTestScenes::kConfigScene),
                              {.windowTitle = "Ronda: consola de reglas", .randomSeed = *seed});
    host.Run();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("ronda-console stopped: ") + error.what());
    } catch (...) {
        engine::Log::Error("ronda-console stopped by an unknown exception");
    }
    return 1;
}
