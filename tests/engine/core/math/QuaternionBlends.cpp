// Rotation blends and rotation arithmetic: shorter-arc Lerp and Slerp, safety with zero quaternions, turning
// towards a target, angles between rotations and the tolerance of equality.

#include <gtest/gtest.h>

#include <cmath>

#include "MathExpect.h"
#include "engine/core/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;
using mathtest::IsFinite;
using mathtest::IsUnit;
using mathtest::Near;
using mathtest::SameRotation;

namespace {
Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }
} // namespace

TEST(QuaternionBlends, LerpBetweenARotationAndItsNegationStaysOnThatRotation) {
    // Component-wise, q and -q cancel halfway; the blend must flip the target and never normalise zero.
    const Quaternion q = Quaternion::Euler(10, 70, -20);
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const Quaternion r = Quaternion::Lerp(q, Negated(q), t);
        ASSERT_TRUE(IsFinite(r)) << "t = " << t;
        EXPECT_TRUE(IsUnit(r));
        EXPECT_TRUE(SameRotation(r, q)) << "t = " << t;
    }
    EXPECT_TRUE(IsFinite(Quaternion::LerpUnclamped(q, Negated(q), 0.5f)));
}

TEST(QuaternionBlends, LerpAndSlerpTakeTheShorterArc) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion quarter = Quaternion::AngleAxis(90, Vector3::Up());
    // The same quarter turn stored on the far hemisphere: a naive blend would swing 270 degrees the other way.
    const Quaternion farQuarter = Negated(quarter);
    ASSERT_LT(Quaternion::Dot(from, farQuarter), 0.0f);
    const Quaternion halfway = Quaternion::AngleAxis(45, Vector3::Up());
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, farQuarter, 0.5f), halfway, 1e-3f));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, farQuarter, 0.5f), halfway, 1e-3f));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, farQuarter, 0.25f), Quaternion::AngleAxis(22.5f, Vector3::Up())));
}

TEST(QuaternionBlends, LerpClampsTAndUnclampedDoesNot) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::AngleAxis(60, Vector3::Right());
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 2.0f), b, 0.0f));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a, 0.0f));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b, 1e-4f));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::AngleAxis(90, Vector3::Right())));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::AngleAxis(-30, Vector3::Right())));
    EXPECT_GT(Quaternion::Angle(a, Quaternion::LerpUnclamped(a, b, 1.5f)), 60.0f);
}

TEST(QuaternionBlends, ZeroAndBrokenQuaternionsBecomeTheIdentity) {
    const Quaternion zero(0, 0, 0, 0);
    const Quaternion nan(std::nanf(""), 0, 0, 1);
    EXPECT_TRUE(SameRotation(zero.Normalized(), Quaternion::Identity(), 0.0f));
    EXPECT_TRUE(SameRotation(nan.Normalized(), Quaternion::Identity(), 0.0f));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(zero, zero, 0.5f), Quaternion::Identity(), 0.0f));
    EXPECT_TRUE(IsFinite(Quaternion::Slerp(zero, zero, 0.5f)));
    EXPECT_TRUE(IsFinite(Quaternion::Slerp(zero, Quaternion::Euler(0, 90, 0), 0.5f)));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(zero), Quaternion::Identity(), 0.0f));
    Quaternion q = zero;
    q.Normalize();
    EXPECT_TRUE(SameRotation(q, Quaternion::Identity(), 0.0f));
    // A tiny but real quaternion keeps its direction.
    EXPECT_TRUE(SameRotation(Quaternion(0, 1e-30f, 0, 1e-30f).Normalized(), Quaternion::AngleAxis(90, Vector3::Up())));
}

TEST(QuaternionBlends, BlendsAreUnitLength) {
    const Quaternion a = Quaternion::Euler(30, 0, 0);
    const Quaternion b = Quaternion::Euler(0, 170, 40);
    for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
        EXPECT_TRUE(IsUnit(Quaternion::Lerp(a, b, t))) << t;
        EXPECT_TRUE(IsUnit(Quaternion::Slerp(a, b, t))) << t;
    }
    // Non-unit inputs blend as the rotations they stand for.
    const Quaternion longA(a.x * 4, a.y * 4, a.z * 4, a.w * 4);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(longA, b, 0.0f), a));
    EXPECT_TRUE(IsUnit(Quaternion::Lerp(longA, b, 0.3f)));
}

TEST(QuaternionBlends, SlerpTurnsAtConstantSpeed) {
    const Quaternion from = Quaternion::Euler(0, 20, 0);
    const Quaternion to = Quaternion::Euler(0, 140, 0);
    for (float t : {0.0f, 0.1f, 0.3f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(Quaternion::Angle(from, Quaternion::Slerp(from, to, t)), 120.0f * t, 1e-3f) << t;
    }
    // Lerp is not constant speed but meets Slerp at the middle.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::Slerp(from, to, 0.5f)));
    // Nearly equal rotations blend without dividing by a vanishing sine.
    const Quaternion close = Quaternion::Euler(0, 20.0001f, 0);
    EXPECT_TRUE(IsFinite(Quaternion::Slerp(from, close, 0.5f)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, close, 0.5f), from, 1e-3f));
}

TEST(QuaternionBlends, RotateTowardsStepsByTheLimitAndStopsOnTheTarget) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::AngleAxis(100, Vector3::Up());
    const Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(step, to), 70.0f, 1e-3f);
    // A limit beyond the remaining angle arrives exactly, and stays.
    const Quaternion arrived = Quaternion::RotateTowards(from, to, 500);
    EXPECT_EQ(arrived.x, to.x);
    EXPECT_EQ(arrived.y, to.y);
    EXPECT_EQ(arrived.z, to.z);
    EXPECT_EQ(arrived.w, to.w);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to, 0.0f));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 0), from));
    // Repeated steps converge within the expected count, along the shorter way for a far-hemisphere target.
    Quaternion q = from;
    int steps = 0;
    while (q != Negated(to) && steps < 100) {
        q = Quaternion::RotateTowards(q, Negated(to), 10);
        ++steps;
    }
    EXPECT_EQ(steps, 10);
}

TEST(QuaternionBlends, AngleBetweenRotations) {
    struct Case {
        Quaternion a, b;
        float degrees;
    };
    const Case cases[] = {
        {Quaternion::Identity(), Quaternion::AngleAxis(90, Vector3::Up()), 90.0f},
        {Quaternion::AngleAxis(10, Vector3::Right()), Quaternion::AngleAxis(70, Vector3::Right()), 60.0f},
        {Quaternion::Identity(), Quaternion::AngleAxis(270, Vector3::Up()), 90.0f}, // the smaller way round
        {Quaternion::Identity(), Quaternion::AngleAxis(180, Vector3::Forward()), 180.0f},
        {Quaternion::Identity(), Quaternion::AngleAxis(0.01f, Vector3::Up()), 0.01f}, // small angles keep digits
        {Quaternion::Euler(5, 6, 7), Negated(Quaternion::Euler(5, 6, 7)), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 2e-4f) << c.a.ToString() << " / " << c.b.ToString();
        EXPECT_NEAR(Quaternion::Angle(c.b, c.a), c.degrees, 2e-4f);
    }
}

TEST(QuaternionBlends, EqualityToleratesASmallTurnAndIgnoresTheSign) {
    // Equal when |dot| > 0.999999: a turn of about 0.16 degrees or less.
    struct Case {
        float degrees;
        bool equal;
    };
    const Case cases[] = {{0.0f, true}, {0.1f, true}, {0.12f, true}, {0.2f, false}, {1.0f, false}, {180.0f, false}};
    const Quaternion base = Quaternion::Euler(20, 40, 60);
    for (const Case& c : cases) {
        const Quaternion turned = base * Quaternion::AngleAxis(c.degrees, Vector3(1, 2, 3));
        EXPECT_EQ(base == turned, c.equal) << c.degrees << " degrees";
        EXPECT_EQ(base != turned, !c.equal) << c.degrees << " degrees";
        EXPECT_EQ(base == Negated(turned), c.equal) << "negated, " << c.degrees << " degrees";
    }
}

TEST(QuaternionBlends, ProductsComposeRotationsRightToLeft) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
    // (yaw * pitch) pitches first: forward goes down, and yaw leaves down alone.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v)));
    Quaternion q = yaw;
    q *= pitch;
    EXPECT_TRUE(SameRotation(q, yaw * pitch, 0.0f));
    // Rotations keep lengths.
    EXPECT_NEAR((Quaternion::Euler(33, 66, 99) * v).Magnitude(), v.Magnitude(), 1e-5f);
}

TEST(QuaternionBlends, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(15, -75, 130);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(q.Inverse() * q, Quaternion::Identity()));
    const Vector3 v(4, -1, 2);
    EXPECT_TRUE(Near(q.Inverse() * (q * v), v, 1e-5f));
    // A non-unit quaternion inverts to the opposite rotation too.
    const Quaternion longQ(q.x * 2, q.y * 2, q.z * 2, q.w * 2);
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(longQ).Normalized(), q.Inverse()));
}

TEST(QuaternionBlends, AngleAxisRoundTripsAndIgnoresAxisLength) {
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(40, Vector3(0, 5, 0)), Quaternion::AngleAxis(40, Vector3::Up())));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(40, Vector3::Zero()), Quaternion::Identity(), 0.0f));
    struct Case {
        float angle;
        Vector3 axis;
        float readAngle;
        Vector3 readAxis;
    };
    const Case cases[] = {
        {70, Vector3(1, 1, 0), 70, Vector3(1, 1, 0).Normalized()},
        {-70, Vector3(1, 1, 0), 70, -Vector3(1, 1, 0).Normalized()}, // read as the positive turn about -axis
        {300, Vector3::Up(), 60, Vector3::Down()},                   // and always the shorter way
        {0, Vector3::Forward(), 0, Vector3::Right()},                // no turn: the axis reads +X
    };
    for (const Case& c : cases) {
        float angle = -1;
        Vector3 axis;
        Quaternion::AngleAxis(c.angle, c.axis).ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, c.readAngle, 1e-3f) << c.angle;
        EXPECT_TRUE(Near(axis, c.readAxis, 1e-5f)) << c.angle;
    }
}
