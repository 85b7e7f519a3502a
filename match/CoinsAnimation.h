#pragma once
// The coins' layer over the panel: a pool of coins (its children) that fly
// in a stream, one every 0.1 s, between two points. Points are anchored
// positions in this layer, measured from its top-left corner (y up, so
// points on screen have negative y). The scene's single CoinsAnimation is
// the instance from its first frame.

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"
#include "match/CoinPseudoParticle.h"

namespace match {

class CoinsAnimation : public engine::Component {
public:
    ~CoinsAnimation() override;

    // The live coin layer, or null before one has had its first frame.
    static CoinsAnimation* instance();

    std::vector<engine::Ref<CoinPseudoParticle>> coinParticles;
    float SeparationBetweenCoinsTime = 0.1f;

    // Coin i leaves `startPosition` (or `endPosition` when not `good`) i x
    // 0.1 s after the first; as many coins as asked, up to the pool's size.
    void Launch(int ParticleCount, bool good, engine::Vector2 startPosition, engine::Vector2 endPosition);

    // Collects the coins, hides them and becomes the instance.
    void Start() override;
};

} // namespace match
