/*
 * Runs whole frames of a headless scene with a surface attached and checks that the surface's size
 * has reached the cameras and the pointer mapping by the time they are read. Each test attaches
 * its surface before the first frame, then compares what a component or a button saw with numbers
 * worked out from that size.
 */
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/SdlSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

// What a camera controller reads at its start: the aspect of the screen.
class AspectReader : public Component {
public:
    float aspectAtStart = 0;
    void Start() override { aspectAtStart = GetObject().GetComponent<Camera>()->GetAspect(); }
};

TEST(UiSystemTest, CamerasKnowTheScreenAspectBeforeTheFirstStart) {
    SdlSession session;
    // Declared before the scene, so it is destroyed after it: an attached surface must outlive the
    // interface system.
    auto surface = RenderSurface::CreateHeadless(1440, 1920); // a 3:4 screen
    UiTestScene scene;
    scene.ui.AttachSurface(surface.get());
    SceneObject& eye = scene.runtime.CreateObject("camera");
    eye.AddComponent<Camera>();
    AspectReader& reader = eye.AddComponent<AspectReader>();
    scene.Frame();
    // 1440 / 1920 = 0.75.
    EXPECT_FLOAT_EQ(reader.aspectAtStart, 0.75f);
}

TEST(UiSystemTest, PressesMapThroughTheAttachedScreen) {
    SdlSession session;
    auto surface = RenderSurface::CreateHeadless(540, 960); // half the reference size
    UiTestScene scene;
    scene.ui.AttachSurface(surface.get());
    SceneObject& object = scene.Make("button", {100, 200}, {100, 100});
    object.AddComponent<Image>();
    int clicks = 0;
    object.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    // The window's centre is (270, 480). At half scale the canvas point (100, 200) lies 50 pixels
    // right of it and 100 above, and window y grows downwards, hence the minus.
    scene.runtime.GetInput().FeedPointerDown({270 + 50, 480 - 100});
    scene.runtime.GetInput().FeedPointerUp({270 + 50, 480 - 100});
    scene.Frame();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine
