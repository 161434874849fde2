#include "engine/util/Rotation.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct EulerCase {
    Vec3 euler;
    Vec3 forward, up, right;
};

} // namespace

TEST(Rotation, EulerAnglesTurnAboutZThenXThenY) {
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        // Straight down, top of the view towards +Z.
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        // The 2D board camera: down, with the top of the view towards -X (white) or +X (black).
        {{90, 0, 90}, {0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {{90, 0, -90}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        // x before y: pitching down then yawing swings the top of the view from +Z to +X.
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        // z before x: the roll happens about the original line of sight.
        {{-90, 0, 90}, {0, 1, 0}, {-1, 0, 0}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        const Quat q = Rotation::Euler(c.euler);
        ExpectNear(Rotation::Forward(q), c.forward);
        ExpectNear(Rotation::Up(q), c.up);
        ExpectNear(Rotation::Right(q), c.right);
    }
}

TEST(Rotation, ToEulerGivesBackTheSameRotation) {
    const Vec3 angles[] = {{0, 0, 0},    {30, 45, 60}, {-30, 200, 10},  {89, 10, 20},  {90, 0, 90},
                           {90, 0, -90}, {-90, 30, 0}, {10, -170, 359}, {45, 180, 180}};
    for (const Vec3 a : angles) {
        SCOPED_TRACE(testing::Message() << "euler " << a.x << "," << a.y << "," << a.z);
        const Quat q = Rotation::Euler(a);
        const Vec3 e = Rotation::ToEuler(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        EXPECT_LT(Rotation::Angle(Rotation::Euler(e), q), 0.05f);
    }
    ExpectNear(Rotation::ToEuler(Rotation::Euler(30, 45, 60)), {30, 45, 60}, 1e-3f);
}

TEST(Rotation, LookRotationPointsForwardWithUpTowardsTheHint) {
    const Quat q = Rotation::LookRotation({1, -1, 0});
    ExpectNear(Rotation::Forward(q), glm::normalize(Vec3(1, -1, 0)));
    EXPECT_GT(Rotation::Up(q).y, 0.0f);
    EXPECT_NEAR(glm::dot(Rotation::Right(q), Vec3(0, 1, 0)), 0.0f, 1e-5f);

    // Straight down, the up hint is parallel to the view: still a valid turn, the board camera's one.
    EXPECT_LT(Rotation::Angle(Rotation::LookRotation({0, -5, 0}), Rotation::Euler(90, 0, 0)), 1e-3f);
    const Quat up = Rotation::LookRotation({0, 1, 0});
    ExpectNear(Rotation::Forward(up), {0, 1, 0});
    EXPECT_NEAR(glm::length(Rotation::Up(up)), 1.0f, 1e-5f);

    EXPECT_EQ(Rotation::Angle(Rotation::LookRotation({0, 0, 0}), Quat(1, 0, 0, 0)), 0.0f);
}

TEST(Rotation, AngleIsSymmetricIgnoresTheDoubleCoverAndSnapsTinyAnglesToZero) {
    const Quat a = Rotation::Euler(0, 0, 0);
    const Quat b = Rotation::Euler(0, 90, 0);
    EXPECT_NEAR(Rotation::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Rotation::Angle(b, a), 90.0f, 1e-3f);
    EXPECT_NEAR(Rotation::Angle(a, Rotation::Euler(0, 270, 0)), 90.0f, 1e-3f);
    EXPECT_EQ(Rotation::Angle(b, -b), 0.0f);
    EXPECT_EQ(Rotation::Angle(a, Rotation::Euler(0, 0.01f, 0)), 0.0f);
    EXPECT_GT(Rotation::Angle(a, Rotation::Euler(0, 1, 0)), 0.9f);
}

TEST(Rotation, SlerpTakesTheShortArcAndClampsItsFraction) {
    const Quat a = Rotation::Euler(0, 0, 0);
    const Quat b = Rotation::Euler(0, 90, 0);
    EXPECT_NEAR(Rotation::Angle(Rotation::Slerp(a, b, 0.5f), Rotation::Euler(0, 45, 0)), 0.0f, 1e-3f);
    EXPECT_EQ(Rotation::Angle(Rotation::Slerp(a, b, 2.0f), b), 0.0f);
    EXPECT_EQ(Rotation::Angle(Rotation::Slerp(a, b, -1.0f), a), 0.0f);
    // -b is the same turn as b; the path must still be the 45 degree midpoint, not the long way.
    EXPECT_NEAR(Rotation::Angle(Rotation::Slerp(a, -b, 0.5f), Rotation::Euler(0, 45, 0)), 0.0f, 1e-3f);
}

TEST(Rotation, RotateTowardsStepsAtMostTheGivenAngleAndLandsExactly) {
    const Quat a = Rotation::Euler(0, 0, 0);
    const Quat b = Rotation::Euler(0, 90, 0);
    EXPECT_NEAR(Rotation::Angle(Rotation::RotateTowards(a, b, 30), a), 30.0f, 1e-2f);
    EXPECT_NEAR(Rotation::Angle(Rotation::RotateTowards(a, b, 30), b), 60.0f, 1e-2f);
    EXPECT_EQ(Rotation::RotateTowards(a, b, 200), b);
    EXPECT_EQ(Rotation::RotateTowards(b, b, 0), b);
}
