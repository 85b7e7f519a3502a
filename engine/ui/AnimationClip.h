#pragma once
// A key-framed animation of an interface object and its children: tracks of
// position (the anchored position of an interface object, else the local
// position), uniform scale and opacity (the object's fading group, else its
// graphics' colour), over a length in seconds.

#include <string>
#include <vector>

#include "engine/ui/AnimationCurve.h"

namespace engine {

class SceneObject;

enum class AnimatedProperty { PositionX, PositionY, Scale, Opacity };

struct ClipTrack {
    // Child names from the animated object down, joined by '/'; empty for
    // the object itself. A path that names no child animates nothing.
    std::string path;
    AnimatedProperty property = AnimatedProperty::Opacity;
    AnimationCurve curve;
};

struct AnimationClip {
    float length = 1.0f;
    bool loop = false;
    std::vector<ClipTrack> tracks;

    // Sets every track's value at `time` (seconds into the clip).
    void Apply(SceneObject& root, float time) const;
};

} // namespace engine
