/*
 * Checks the projection against a camera 10 units behind the origin, looking along z. The tests
 * cover the directions of the axes, points with no pixel, and the round trip from point to pixel
 * to ray.
 */
#include "engine/render/CameraView.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

CameraView Camera() {
    CameraView view;
    view.position = {0, 0, -10};
    // Twice as wide as high, so that a missing aspect factor would show.
    view.viewport = {0, 0, 200, 100};
    return view;
}

TEST(CameraViewTest, AxesMapToScreenDirections) {
    CameraView view = Camera();
    auto centre = view.WorldToScreen({0, 0, 0});
    ASSERT_TRUE(centre);
    EXPECT_FLOAT_EQ(centre->x, 100);
    EXPECT_FLOAT_EQ(centre->y, 50);
    EXPECT_FLOAT_EQ(centre->z, 10);
    EXPECT_GT(view.WorldToScreen({1, 0, 0})->x, 100) << "x is to the right";
    EXPECT_LT(view.WorldToScreen({0, 1, 0})->y, 50) << "y is up, pixels go down";
    EXPECT_LT(view.WorldToScreen({1, 0, 10})->x, view.WorldToScreen({1, 0, 0})->x) << "farther is smaller";
}

TEST(CameraViewTest, PointBehindTheNearPlaneHasNoPixel) {
    CameraView view = Camera();
    // This point is at depth -0.1, just behind the camera itself.
    EXPECT_FALSE(view.WorldToScreen({0, 0, -10.1f}));
    EXPECT_FALSE(view.WorldToScreen({0, 0, -20}));
}

TEST(CameraViewTest, ScreenRayGoesBackThroughTheProjectedPoint) {
    CameraView view = Camera();
    // The quarter roll turns world x and y onto each other's screen axes, so a rotation applied
    // the wrong way would miss the points.
    view.rotation = glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)) *
                    glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));
    const glm::vec3 points[] = {{0, 0, 0}, {3, -2, 5}, {-4, 1, 2}, {1, 1, 30}};
    for (const glm::vec3& point : points) {
        auto pixel = view.WorldToScreen(point);
        ASSERT_TRUE(pixel);
        Ray ray = view.ScreenRay(pixel->x, pixel->y);
        // The distance along the ray to the spot nearest the point; the ray passes through the
        // point if the two coincide.
        float along = glm::dot(point - ray.origin, ray.direction);
        EXPECT_LT(glm::length(ray.origin + ray.direction * along - point), 1e-3f) << point.x << "," << point.y << "," << point.z;
    }
}

} // namespace
} // namespace engine
