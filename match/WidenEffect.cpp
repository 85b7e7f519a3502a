/*
 * Binds the general value effect to a rectangle's width; the height is written back unchanged.
 */
#include "match/WidenEffect.h"

namespace match {

WidenEffect::WidenEffect(float targetWidth, float duration, engine::RectTransform& rect, Callback finished)
    : ValueEffect(targetWidth, duration, std::move(finished)), rect_(rect) {
    // Called here and not in the base constructor, because it reads the width through rect_, which
    // must be bound first.
    Begin();
}

} // namespace match
