// Turning to face directions: LookRotation (zero looks, looks along the up vector), FromToRotation, and the
// orthonormal frames they produce.

#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/core/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameRotation;

TEST(LookDirections, ZeroOrTinyLookGivesTheIdentity) {
    // The idle joypad sends zero sticks every frame: a zero look must not produce NaN.
    for (const Vector3& forward : {Vector3::Zero(), Vector3(1e-6f, 0, 0), Vector3(0, 0, 1e-5f)}) {
        const Quaternion q = Quaternion::LookRotation(forward);
        EXPECT_TRUE(SameRotation(q, Quaternion::Identity(), 0.0f)) << forward.ToString(7);
        EXPECT_TRUE(SameRotation(Quaternion::LookRotation(forward, Vector3::Right()), Quaternion::Identity(), 0.0f));
    }
    // Just above the limit it turns.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3(2e-5f, 0, 0)) * Vector3::Forward(), Vector3::Right()));
}

TEST(LookDirections, ForwardFollowsTheLookAndUpStaysUpright) {
    const Vector3 looks[] = {Vector3::Forward(), Vector3::Right(),     Vector3::Back(),
                             Vector3(1, 1, 1),   Vector3(-3, 0.5f, 2), Vector3(0, -0.999f, 0.01f)};
    for (const Vector3& look : looks) {
        SCOPED_TRACE(look.ToString());
        const Quaternion q = Quaternion::LookRotation(look * 7.0f);
        EXPECT_TRUE(Near(q * Vector3::Forward(), look.Normalized(), 2e-5f));
        const Vector3 up = q * Vector3::Up();
        EXPECT_NEAR(Vector3::Dot(up, look.Normalized()), 0.0f, 2e-5f);
        EXPECT_GT(up.y, 0.0f) << "upside down";
        // Right is horizontal when the up hint is +Y.
        EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 2e-5f);
    }
    // A custom up: rolled so that local up points along +X when looking forward.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
    EXPECT_TRUE(Near(rolled * Vector3::Up(), Vector3::Right()));
    EXPECT_TRUE(Near(rolled * Vector3::Forward(), Vector3::Forward()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0, 180, 0)));
}

TEST(LookDirections, LookAlongTheUpVectorTakesTheShortestTurnFromForward) {
    struct Case {
        Vector3 forward, up;
    };
    const Case cases[] = {
        {Vector3::Up(), Vector3::Up()},          {Vector3::Down(), Vector3::Up()},
        {Vector3(0, 5, 0), Vector3(0, 0.1f, 0)}, {Vector3::Right(), Vector3::Left()},
        {Vector3(1, 2, 3), Vector3::Zero()}, // a zero up gives no plane either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forward.ToString() + " up " + c.up.ToString());
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(mathtest::IsFinite(q));
        EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized(), 2e-5f));
        // The shortest turn: exactly the angle between +Z and the look.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(Vector3::Forward(), c.forward), 1e-3f);
        EXPECT_TRUE(SameRotation(q, Quaternion::FromToRotation(Vector3::Forward(), c.forward)));
    }
    // Straight up is a pitch of -90 (reading 270) with no yaw or roll.
    EXPECT_TRUE(mathtest::SameAngles(Quaternion::LookRotation(Vector3::Up()).EulerAngles(), Vector3(270, 0, 0)));
}

TEST(LookDirections, FromToRotationTurnsOneDirectionOntoTheOther) {
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right()}, {Vector3::Up(), Vector3(1, 1, 0)},
        {Vector3(3, -2, 1), Vector3(-1, 4, 2)}, {Vector3::Right(), Vector3::Right() * 5.0f},
        {Vector3::Forward(), Vector3::Back()},  {Vector3::Up(), Vector3::Down()},
        {Vector3::Right(), Vector3::Left()},    {Vector3(1, 2, 3), Vector3(-1, -2, -3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString() + " -> " + c.to.ToString());
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized(), 2e-5f));
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(c.from, c.to), 1e-3f);
    }
    // Half a turn from forward to back is a yaw: up stays up.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Up(), Vector3::Up()));
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity(), 0.0f));
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Up(), Vector3::Zero()), Quaternion::Identity(), 0.0f));
}

TEST(LookDirections, FromBasisRebuildsARotationFromItsAxes) {
    const Quaternion q = Quaternion::Euler(-35, 160, 80);
    const Quaternion rebuilt = Quaternion::FromBasis(q * Vector3::Right(), q * Vector3::Up(), q * Vector3::Forward());
    EXPECT_TRUE(SameRotation(rebuilt, q));
    // Each branch of the conversion: rotations whose largest diagonal entry differs.
    for (const Vector3& e :
         {Vector3(0, 0, 0), Vector3(0, 180, 0), Vector3(180, 0, 0), Vector3(0, 0, 180), Vector3(90, 90, 0)}) {
        const Quaternion r = Quaternion::Euler(e);
        EXPECT_TRUE(
            SameRotation(Quaternion::FromBasis(r * Vector3::Right(), r * Vector3::Up(), r * Vector3::Forward()), r))
            << e.ToString();
    }
}
