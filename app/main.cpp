// ronda: the game. Until its screens exist it plays one match of the shipped
// board in the terminal and prints its events. Usage: ronda [seed]
#include "app/ApplicationHost.h"
#include "app/ShippedDocuments.h"
#include "app/TerminalMatchScene.h"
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
        std::cerr << "usage: ronda [seed]\n";
        return 2;
    }
    const app::ShippedDocuments documents = app::ShippedDocuments::Default();
    const std::string first(app::TerminalMatchScene::kSceneName);
    app::SceneList scenes{
        {first, [&](engine::Scene& scene) { app::TerminalMatchScene::Build(scene, std::cout, *seed, documents); }}};
    // The terminal match needs no window.
    app::ApplicationHost host(std::move(scenes), first, {.display = app::Display::Headless, .randomSeed = *seed});
    host.Run();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("ronda stopped: ") + error.what());
    } catch (...) {
        engine::Log::Error("ronda stopped by an unknown exception");
    }
    return 1;
}
