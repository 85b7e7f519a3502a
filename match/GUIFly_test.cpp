/*
 * Checks the two curves as plain functions, then a whole flight in a hosted runtime. The fixture's
 * in and out positions differ only in y, so Y() alone tells how far the flight has come.
 */
#include "match/GUIFly.h"

#include <gtest/gtest.h>

#include "engine/testhost/TestHost.h"

namespace match {
namespace {

using engine::Vector3;

// The blend, not t, is kept in [0, 1]: outside [0, 1] the curves fold back.
TEST(GUIFlyTest, TheCurvesKeepTheirBlendBetweenStartAndEnd) {
    struct Case {
        float t, sine, hermite;
    };
    // At t = -1 Hermite gives 1 x 5 = 5, clamped to 1, while the sine gives -1, clamped to 0. At
    // 1.5 Hermite gives 2.25 x 0 = 0.
    const Case cases[] = {{0, 0, 0}, {0.5f, 0.70710678f, 0.5f}, {1, 1, 1}, {1.5f, 0.70710678f, 0}, {-1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(GUIFly::Sinerp(10, 20, c.t), 10 + 10 * c.sine, 1e-4);
        EXPECT_NEAR(GUIFly::Hermite(10, 20, c.t), 10 + 10 * c.hermite, 1e-4);
        EXPECT_NEAR(GUIFly::Sinerp(Vector3{}, Vector3{0, 4, 0}, c.t).y, 4 * c.sine, 1e-4);
        EXPECT_NEAR(GUIFly::Hermite(Vector3{}, Vector3{0, 4, 0}, c.t).y, 4 * c.hermite, 1e-4);
    }
}

class GUIFlyMoveTest : public ::testing::Test {
protected:
    GUIFlyMoveTest() {
        host.GetRuntime().AddScene("InGame", [this](engine::Scene& scene) {
            fly = &scene.CreateObject("banner").AddComponent<GUIFly>();
            fly->m_InPosition = {0, 100, 0};
            fly->m_OutPosition = {0, 500, 0};
        });
        host.Start();
    }
    float Y() const { return fly->GetObject().GetTransform().GetPosition().y; }

    engine::TestHost host;
    GUIFly* fly = nullptr;
};

TEST_F(GUIFlyMoveTest, ItStartsAtTheOutPositionUnlessToldToStartIn) {
    host.RunFrame();
    EXPECT_EQ(Y(), 500);
}

TEST_F(GUIFlyMoveTest, FlyingInWaitsAMomentThenTravelsAlongTheSineAndEndsExactlyIn) {
    host.RunFrame();
    fly->Fly(true);
    // Short of the default delay of 0.1 s, so the object has not moved yet.
    host.RunGameSeconds(0.08);
    EXPECT_EQ(Y(), 500);
    // About 0.45 s after Fly, less the 0.1 s delay, is 0.35 s of the 0.5 s trip: t = 0.7, blend
    // 0.89, y near 144.
    host.RunGameSeconds(0.12 + 0.25);
    // About half way in time, well over half way in distance.
    EXPECT_LT(Y(), 500 - 400 * 0.6f);
    EXPECT_GT(Y(), 100);
    // Exact equality holds once the trip is over, because the last write is the target itself and
    // not a blend.
    host.RunGameSeconds(0.4);
    EXPECT_EQ(Y(), 100);
}

} // namespace
} // namespace match
