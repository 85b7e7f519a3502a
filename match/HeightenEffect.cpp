/*
 * Starts the height change on construction, once the rectangle reference has been set.
 */
#include "match/HeightenEffect.h"

namespace match {

HeightenEffect::HeightenEffect(float targetHeight, float duration, engine::RectTransform& rect, Callback finished)
    : ValueEffect(targetHeight, duration, std::move(finished)), rect_(rect) {
    Begin();
}

} // namespace match
