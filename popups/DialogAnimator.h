#pragma once
// The one motion of the match dialogs: a dialog fades and grows in over
// 0.25 s when shown, then holds; its "out" trigger fades it out over 0.2 s.
// The state that holds plays a looping clip as long as the way out, so an
// animated close, which waits the length of the state that was playing,
// waits exactly while the dialog fades.

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"

namespace popups {

class DialogAnimator {
public:
    // Adds the animator (and the fading group it animates) to the object.
    static engine::Animator& AddTo(engine::SceneObject& object);
};

} // namespace popups
