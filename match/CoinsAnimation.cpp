/*
 * Launches coins from a pool one after another. Start fills the pool from the child objects and
 * registers the layer as the instance; Launch needs that to have happened, since an empty pool
 * sends nothing.
 */
#include "match/CoinsAnimation.h"

#include <algorithm>

#include "engine/runtime/SceneObject.h"

namespace match {

namespace {

thread_local CoinsAnimation* live = nullptr;

} // namespace

CoinsAnimation::~CoinsAnimation() {
    // A layer that is no longer the instance leaves the pointer to the newer one alone.
    if (live == this) live = nullptr;
}

CoinsAnimation* CoinsAnimation::instance() { return live; }

void CoinsAnimation::Start() {
    coinParticles.clear();
    for (engine::SceneObject* child : GetObject().GetChildren()) {
        if (auto* coin = child->GetComponent<CoinPseudoParticle>()) {
            coinParticles.emplace_back(coin);
            child->SetActive(false);
        }
    }
    live = this;
}

void CoinsAnimation::Launch(int ParticleCount, bool good, engine::Vector2 startPosition, engine::Vector2 endPosition) {
    GetObject().SetActive(true);
    // Asking for 20 coins from a pool of 8 sends 8; zero or less sends none.
    int count = std::min(ParticleCount, static_cast<int>(coinParticles.size()));
    for (int i = 0; i < count; ++i) {
        CoinPseudoParticle& coin = *coinParticles[static_cast<std::size_t>(i)];
        float delay = SeparationBetweenCoinsTime * static_cast<float>(i);
        if (good)
            coin.Launch(startPosition, endPosition, delay);
        else
            coin.Launch(endPosition, startPosition, delay);
    }
}

} // namespace match
