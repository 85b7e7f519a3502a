/*
 * Plays the whole match inside the component's Start, so that frame lasts until Play returns, and
 * only then asks the application to quit.
 */
#include "app/TerminalMatchScene.h"

#include "app/TerminalMatch.h"
#include "engine/device/ApplicationQuit.h"
#include "engine/runtime/SceneObject.h"

namespace app {

TerminalMatchScene::TerminalMatchScene(std::ostream& out, std::uint32_t seed, const ShippedDocuments& documents)
    : out_(out), seed_(seed), documents_(documents) {}

void TerminalMatchScene::Build(engine::Scene& scene, std::ostream& out, std::uint32_t seed,
                               const ShippedDocuments& documents) {
    scene.CreateObject("TerminalMatch").AddComponent<TerminalMatchScene>(out, seed, documents);
}

void TerminalMatchScene::Start() {
    TerminalMatch match(out_, seed_);
    // Printed before Play, so a match that ends in an exception has already written the seed
    // needed to repeat it.
    out_ << "Seed " << seed_ << "\n";
    match.Play(documents_.Load(ShippedDocuments::kBoard), documents_.Load(ShippedDocuments::kRules),
               {"Ana", "Bruno", "Carla"}, kMaxTurns);
    engine::ApplicationQuit::Request();
}

} // namespace app
