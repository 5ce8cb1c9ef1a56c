// Vector operations that game code leans on: handedness of the cross product, angles, clamped and unclamped
// blends, moving towards a target, projections, spherical blends and damped following.

#include <gtest/gtest.h>

#include <cmath>

#include "MathExpect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

using engine::Vector2;
using engine::Vector3;
using mathtest::Near;

// The order of the operands carries the sign: up cross right gives back, where right cross up
// gives forward.
TEST(VectorOperations, CrossFollowsTheLeftHandedAxes) {
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward(), 0.0f));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right(), 0.0f));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up(), 0.0f));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::Up(), Vector3::Right()), Vector3::Back(), 0.0f));
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
}

TEST(VectorOperations, AnglesInDegrees) {
    struct Case {
        Vector3 from, to;
        float angle;
    };
    // An offset of 1e-4 in 1 is 0.0057 degrees. Its cosine differs from 1 by 5e-9, less than a
    // float can show, so an acos of a float dot product would give 0 and miss the 1e-4 tolerance.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90},
        {Vector3::Forward(), Vector3(1, 0, 1), 45},
        {Vector3::Up(), Vector3::Down(), 180},
        {Vector3(2, 0, 0), Vector3(5, 0, 0), 0},
        {Vector3::Zero(), Vector3::Up(), 0},                    // no direction: 0, not NaN
        {Vector3::Forward(), Vector3(0, 1e-4f, 1), 0.0057296f}, // tiny angles keep their digits
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f) << c.from.ToString() << " " << c.to.ToString();
    }
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), Vector2(1, 1)), 45.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), Vector2(-2, 0)), 180.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
    // Signed: a positive turn about +Y takes forward to right.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-4f);
    // Turning the axis over flips the sign, although both directions are the same as in the first
    // check.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Down()), -90.0f, 1e-4f);
    // In the plane, counter-clockwise (x right, y up) is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-4f);
    // The target is just past the half turn on the clockwise side: atan(0.001) is 0.0573 degrees,
    // so the angle is -(180 - 0.0573).
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2(-1, -1e-3f)), -179.9427f, 1e-3f);
}

TEST(VectorOperations, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a(0, 10, -4);
    const Vector3 b(10, 20, 4);
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 12.5f, -2)));
    // Outside 0..1 the end point has to come back exactly, hence the tolerance of 0.
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 1.5f), b, 0.0f));
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, -1.0f), a, 0.0f));
    // z goes from -4 by 1.5 * 8 = 12 to 8, past the end value of 4.
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, 25, 8)));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, -1.0f), Vector3(-10, 0, -12)));
    EXPECT_TRUE(Near(Vector2::Lerp(Vector2(0, 0), Vector2(4, 8), 2.0f), Vector2(4, 8), 0.0f));
    EXPECT_TRUE(Near(Vector2::LerpUnclamped(Vector2(0, 0), Vector2(4, 8), 2.0f), Vector2(8, 16), 0.0f));
}

TEST(VectorOperations, MoveTowardsNeverOvershoots) {
    // The target is 5 from the origin, so a step of 1 covers a fifth of the way, (0.6, 0.8, 0).
    const Vector3 target(3, 4, 0);
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), target, 1.0f), Vector3(0.6f, 0.8f, 0)));
    // A step exactly as long as the distance gives the target itself, without rounding error.
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), target, 5.0f), target, 0.0f));
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), target, 100.0f), target, 0.0f));
    EXPECT_TRUE(Near(Vector3::MoveTowards(target, target, 1.0f), target, 0.0f)); // no NaN at the target
    EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), target, -1.0f), Vector3(-0.6f, -0.8f, 0))); // away
    // Stepping repeatedly arrives exactly.
    Vector2 p(0, 0);
    int steps = 0;
    // The steps reach 3, 6, 9 and then 10, so four are enough. The bound of 100 ends the loop if
    // the target is not reached.
    while (p != Vector2(0, 10) && steps < 100) {
        p = Vector2::MoveTowards(p, Vector2(0, 10), 3.0f);
        ++steps;
    }
    EXPECT_EQ(steps, 4);
    // The loop condition accepts a point within 1e-5 of the target, so exact arrival needs its own
    // check.
    EXPECT_EQ(p.y, 10.0f);
}

TEST(VectorOperations, ClampMagnitudeShortensOnlyLongVectors) {
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2.0f), Vector3(0, 0, 2)));
    // The length is about 1.41, below the limit of 2, so the vector comes back unchanged.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(1, 1, 0), 2.0f), Vector3(1, 1, 0), 0.0f));
    EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2(30, 40), 5.0f), Vector2(3, 4)));
    // A zero vector with a limit of zero must stay zero and not divide by its own length.
    EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2(0, 0), 0.0f), Vector2(0, 0), 0.0f));
}

TEST(VectorOperations, ProjectionsAndReflections) {
    const Vector3 v(3, 4, 5);
    // The direction need not have length 1: (40 / 100) * 10 = 4.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3(0, 10, 0)), Vector3(0, 4, 0)));
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::Zero()), Vector3::Zero(), 0.0f)); // no NaN
    // The part along the normal, 4 in y, is taken out, and the normal's length of 2 has no effect.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3(0, 2, 0)), Vector3(3, 0, 5)));
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0)));
    EXPECT_TRUE(Near(Vector2::Reflect(Vector2(1, -1), Vector2::Up()), Vector2(1, 1)));
    // (x, y) becomes (-y, x), a quarter turn counter-clockwise.
    EXPECT_TRUE(Near(Vector2::Perpendicular(Vector2(2, 1)), Vector2(-1, 2), 0.0f));
    EXPECT_TRUE(Near(Vector3::Scale(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(4, 10, 18), 0.0f));
    EXPECT_TRUE(Near(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3), 0.0f));
    EXPECT_TRUE(Near(Vector3::Max(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(4, 5, 6), 0.0f));
}

TEST(VectorOperations, SlerpTurnsDirectionAndBlendsLength) {
    // The direction is halfway through the quarter turn and the length halfway between 1 and 3. A
    // straight blend would give (1.5, 0, 0.5), which is too short and points elsewhere.
    const Vector3 half = Vector3::Slerp(Vector3::Forward(), Vector3::Right() * 3.0f, 0.5f);
    EXPECT_TRUE(Near(half, Vector3(1, 0, 1).Normalized() * 2.0f));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 2.0f), Vector3::Right())); // clamped
    // Twice the quarter turn from forward to right ends at back.
    EXPECT_TRUE(Near(Vector3::SlerpUnclamped(Vector3::Forward(), Vector3::Right(), 2.0f), Vector3::Back(), 1e-5f));
    // Opposite directions still turn through a half circle of unit vectors.
    for (float t : {0.25f, 0.5f, 0.75f}) {
        // Opposite vectors do not fix a plane to turn in, so the checks cover the length and the
        // angle and leave the side open. A straight blend would shrink to zero at t = 0.5.
        const Vector3 v = Vector3::Slerp(Vector3::Up(), Vector3::Down(), t);
        EXPECT_NEAR(v.Magnitude(), 1.0f, 1e-5f) << t;
        EXPECT_NEAR(Vector3::Angle(Vector3::Up(), v), 180.0f * t, 1e-3f) << t;
    }
    // A zero end falls back to a straight blend.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Zero(), Vector3(0, 4, 0), 0.5f), Vector3(0, 2, 0)));
}

TEST(VectorOperations, OrthoNormalizeBuildsAFrame) {
    Vector3 n(0, 3, 0), t(1, 1, 0), b(5, 5, 5);
    // The vectors are changed in place and earlier ones take precedence: n keeps its direction, t
    // loses its part along n, (1, 1, 0) to (1, 0, 0), and b loses its parts along both, (5, 5, 5)
    // to (0, 0, 5), before scaling to length 1.
    Vector3::OrthoNormalize(n, t, b);
    EXPECT_TRUE(Near(n, Vector3::Up()));
    EXPECT_TRUE(Near(t, Vector3::Right()));
    EXPECT_TRUE(Near(b, Vector3::Forward()));
    // A tangent along the normal is replaced by some perpendicular unit vector.
    Vector3 n2(0, 0, 2), t2(0, 0, 7);
    Vector3::OrthoNormalize(n2, t2);
    EXPECT_NEAR(t2.Magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(Vector3::Dot(n2, t2), 0.0f, 1e-6f);
}

TEST(VectorOperations, SmoothDampFollowsWithoutOvershootAndHoldsStillWhenPaused) {
    // Default construction has to give a zero velocity; the check after the paused frame relies on
    // it.
    Vector3 velocity;
    Vector3 p = Vector3::Zero();
    const Vector3 target(10, 0, 0);
    // A paused frame changes nothing and leaves no NaN behind.
    EXPECT_TRUE(Near(Vector3::SmoothDamp(p, target, velocity, 0.3f, engine::Math::Infinity, 0.0f), p, 0.0f));
    EXPECT_TRUE(Near(velocity, Vector3::Zero(), 0.0f));
    float previous = 0;
    // 300 frames are 5 seconds, more than 16 smooth times. Comparing with the previous x shows
    // that the point does not move backwards on the way.
    for (int frame = 0; frame < 300; ++frame) {
        p = Vector3::SmoothDamp(p, target, velocity, 0.3f, engine::Math::Infinity, 1.0f / 60.0f);
        ASSERT_LE(p.x, 10.0f);
        ASSERT_GE(p.x, previous);
        previous = p.x;
    }
    EXPECT_NEAR(p.x, 10.0f, 1e-3f);
    // The speed limit caps how far the target is taken to be (speed x smooth time), on the vector's length.
    Vector2 limitedVelocity, freeVelocity;
    const Vector2 limited = Vector2::SmoothDamp(Vector2(0, 0), Vector2(100, 100), limitedVelocity, 0.2f, 5.0f, 0.1f);
    const Vector2 free =
        Vector2::SmoothDamp(Vector2(0, 0), Vector2(100, 100), freeVelocity, 0.2f, engine::Math::Infinity, 0.1f);
    // The target is about 141 away but is treated as at most 5 * 0.2 = 1 away. The unlimited call
    // covers more than 10 in the same step.
    EXPECT_LE(limited.Magnitude(), 5.0f * 0.2f);
    EXPECT_GT(free.Magnitude(), 10.0f);
    // The limit shortens the whole vector, so a diagonal move stays diagonal.
    EXPECT_NEAR(limited.x, limited.y, 1e-6f);
}
