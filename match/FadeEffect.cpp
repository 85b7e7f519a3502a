/*
 * Binds the graphic before calling Begin, so the effect starts with its target set.
 */
#include "match/FadeEffect.h"

namespace match {

FadeEffect::FadeEffect(float targetAlpha, float duration, engine::Graphic& graphic, Callback finished)
    : ValueEffect(targetAlpha, duration, std::move(finished)), graphic_(graphic) {
    Begin();
}

} // namespace match
