#pragma once
// Counts texts from one number to another: each running count writes its
// text every frame, for the given time at the given speed, in the money
// format or as a plain whole number. The counts are a pool that only grows:
// an idle one is reused, and a count asked for while all run is added. Two
// counts on the same text are not merged: both write it until they end.
// The scene's single NumberAnimator is the instance.

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

namespace match {

struct NumberAnim {
    engine::Ref<engine::Text> text;
    bool running = false;
    float from = 0;
    float to = 0;
    // Seconds counted so far, and the count's length.
    float T = 0;
    float TotalTime = 1;
    // How many seconds of the count one second of game time is.
    float Aceel = 1;
    bool IsMoney = true;
};

class NumberAnimator : public engine::Component {
public:
    static constexpr int kPoolSize = 5;

    ~NumberAnimator() override;

    static NumberAnimator* Get();

    std::vector<NumberAnim> Anims;

    // Plays "Cash" and starts counting `t` from `from` to `to`.
    void Animate(engine::Text& t, float from, float to, float time, bool isMoney, float aceel);
    // Every count that writes this text stops where it is.
    void CancelAnimation(const engine::Text& textObject);
    bool IsIdle() const;

    void Awake() override;
    void Update() override;

private:
    static void Write(const NumberAnim& anim, float value);
};

} // namespace match
