#pragma once
// The small chooser an empty seat opens: human or computer player, both
// avatars in the seat's colour. A choice closes it after its "out"
// animation and then sets the seat; OnTypeSelect is raised when it closes.
// Two variants exist, opening to the left and to the right of a seat; only
// the variant's own animator is active in a chooser.

#include "base/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "scenes/PlayerSelectPrefab.h"

#include <functional>

namespace scenes {

class PlayerTypeSelector : public engine::Component {
public:
    // Set when the chooser is built.
    engine::Ref<engine::Image> playerAvatar;
    engine::Ref<engine::Image> iaAvatar;
    engine::Ref<engine::Animator> selectPlayerTypeLeftOut;
    engine::Ref<engine::Animator> selectPlayerTypeRightOut;
    engine::Ref<PlayerSelectPrefab> playerSelectPrefab;

    base::Event<> OnTypeSelect;

    // Remembers the seat and tints both avatars with its colour.
    void Initialize(PlayerSelectPrefab& seat);
    // The chooser's buttons: "Selected3", then the timed close that sets
    // the seat. A second choice while closing does nothing.
    void SetHuman();
    void SetAI();
    // Raises OnTypeSelect and starts the "out" animation; destroys the
    // chooser at once when asked.
    void OnSelect(bool destroyNow);

private:
    void CloseThen(void (PlayerSelectPrefab::*choice)());
    engine::Animator* ActiveAnimator() const;

    bool closing_ = false;
};

} // namespace scenes
