/*
 * Checks rotations mainly through what callers see: angles read back, turned vectors and the angle
 * between two rotations. Right angles are compared exactly, because read-back snaps to them, while
 * other values get a tolerance or are compared as rotations.
 */
#include "engine/runtime/Quaternion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The expected angles are given separately because wrapping may change them, as -90 turns into
// 270.
struct EulerCase {
    Vector3 given;
    Vector3 readBack;
};

class EulerReadBack : public testing::TestWithParam<EulerCase> {};

// Right angles must read back exactly: callers compare them with ==.
TEST_P(EulerReadBack, ComesBackInZeroTo360) {
    // The angles go through float components on the way, so an exact match depends on the snap in
    // the read-back.
    const Vector3 angles = Quaternion::Euler(GetParam().given).EulerAngles();
    EXPECT_EQ(angles, GetParam().readBack) << angles.x << ", " << angles.y << ", " << angles.z;
}

// The z values -90, 360 and 450 test wrapping. The cases with x at 90 and 270 take the straight up
// or down branch, and read back unchanged because z is 0 there; that branch would fold any z into
// y.
INSTANTIATE_TEST_SUITE_P(RightAngles, EulerReadBack,
                         testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, 0, 90}, {0, 0, 90}},
                                         EulerCase{{0, 0, 180}, {0, 0, 180}}, EulerCase{{0, 0, 270}, {0, 0, 270}},
                                         EulerCase{{0, 0, -90}, {0, 0, 270}}, EulerCase{{0, 0, 360}, {0, 0, 0}},
                                         EulerCase{{0, 0, 450}, {0, 0, 90}}, EulerCase{{0, 90, 0}, {0, 90, 0}},
                                         EulerCase{{0, 270, 0}, {0, 270, 0}}, EulerCase{{90, 0, 0}, {90, 0, 0}},
                                         EulerCase{{270, 0, 0}, {270, 0, 0}}, EulerCase{{0, 180, 90}, {0, 180, 90}},
                                         EulerCase{{30, 0, 270}, {30, 0, 270}}));

TEST(Quaternion, GeneralAnglesReadBackClosely) {
    // The values include one just below a full turn, 0.01 degrees from 360 and so outside the
    // snap, and one with x at 89, near the straight up case but still on the general branch.
    for (const Vector3 given : {Vector3{10, 20, 30}, Vector3{45, 300, 200}, Vector3{0, 0, 359.99f}, Vector3{89, 0, 12}}) {
        const Vector3 back = Quaternion::Euler(given).EulerAngles();
        // Comparing rotations instead of angles accepts any set of angles that describes the same
        // turn.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(given)), 1e-3f);
        EXPECT_GE(back.z, 0);
        EXPECT_LT(back.z, 360);
    }
    // The sum is 559.99 degrees, which wraps to 199.99.
    EXPECT_NEAR(Quaternion::Euler(0, 0, 200 + 359.99f).EulerAngles().z, 199.99f, 1e-3);
}

TEST(Quaternion, AppliesZThenXThenY) {
    // x axis: z turns it to y, x turns y to z, y turns z back to x. Another
    // order would give something else (x, y, z order: (0, 0, -1)).
    const Vector3 turned = Quaternion::Euler(90, 90, 90) * Vector3{1, 0, 0};
    EXPECT_NEAR(turned.x, 1, 1e-6);
    EXPECT_NEAR(turned.y, 0, 1e-6);
    EXPECT_NEAR(turned.z, 0, 1e-6);
    // y axis: z turns it to -x, x leaves -x, y turns -x to z.
    const Vector3 up = Quaternion::Euler(90, 90, 90) * Vector3{0, 1, 0};
    EXPECT_NEAR(up.z, 1, 1e-6);
    const Vector3 z90 = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
    EXPECT_NEAR(z90.y, 1, 1e-6);
}

TEST(Quaternion, SlerpTakesTheShortArcAndClampsT) {
    const Quaternion from = Quaternion::Euler(0, 0, 350);
    const Quaternion to = Quaternion::Euler(0, 0, 10);
    // The two quaternions have a dot product of about -0.985, so without the sign flip the blend
    // would take the long way round. The snap matters as well: a midpoint a hair below 0 would
    // otherwise read back as nearly 360.
    EXPECT_NEAR(Quaternion::Slerp(from, to, 0.5f).EulerAngles().z, 0, 1e-3) << "through 0, not through 180";
    EXPECT_EQ(Quaternion::Slerp(from, to, -1).EulerAngles(), from.EulerAngles());
    // At t = 1 the result is the negated form of the target, so angles are compared here and not
    // components.
    EXPECT_EQ(Quaternion::Slerp(from, to, 2).EulerAngles(), to.EulerAngles());
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f).EulerAngles().y, 45, 1e-3);
}

TEST(Quaternion, InverseUndoesAndAngleMeasures) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // Inverse only negates x, y and z, which undoes the rotation because Euler yields a unit
    // quaternion.
    const Vector3 back = q.Inverse() * (q * Vector3{1, 2, 3});
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 2, 1e-5);
    EXPECT_NEAR(back.z, 3, 1e-5);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(40, {0, 1, 0})), 40, 1e-3);
    // A zero axis yields exactly the identity, so no tolerance is needed.
    EXPECT_EQ(Quaternion::AngleAxis(40, Vector3::Zero()), Quaternion::Identity());
}

} // namespace
} // namespace engine
