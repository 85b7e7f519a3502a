#pragma once
// A loading icon that turns while its panel is shown and starts upright
// each time the panel is shown again.

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"

namespace app {

class LoadingPanel : public engine::Component {
public:
    engine::Ref<engine::Image> loadingIcon;
    // Degrees per physics step.
    float speed = 6;
    bool spin = false;

    void OnEnable() override { spin = true; }
    void OnDisable() override;
    void FixedUpdate() override;
};

} // namespace app
