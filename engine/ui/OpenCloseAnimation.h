#pragma once
// Opens an interface object (it grows from the closed scale to full size and
// fades in through its fading group) or closes it the other way, over a
// duration that callers read to wait for it. It runs in game time at the
// animators stage.

#include "engine/runtime/Component.h"

namespace engine {

class OpenCloseAnimation : public Component {
public:
    float duration = 0.3f;
    float closedScale = 0.0f;

    float GetDuration() const { return duration; }
    bool IsOpen() const { return open_; }
    bool IsPlaying() const { return playing_; }
    // Takes the open or closed look at once.
    void SetOpen(bool open);
    // Animates from the look it has now to the open or closed one.
    void PlayOpen() { PlayTo(true); }
    void PlayClose() { PlayTo(false); }

    void Advance(float seconds);
    static void AdvanceAll(const Runtime& runtime, float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayTo(bool open);
    void Pose();

    bool open_ = true;
    bool playing_ = false;
    float progress_ = 1.0f; // 0 closed, 1 open
};

} // namespace engine
