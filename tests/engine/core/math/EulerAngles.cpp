// Euler angles: the turn directions of the left-handed space, the Z-X-Y order, and readings taken from the
// quaternion alone (ranges, gimbal lock, equal rotations reading equal).

#include <gtest/gtest.h>

#include <cmath>

#include "MathExpect.h"
#include "engine/core/Random.h"
#include "engine/core/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameAngles;
using mathtest::SameRotation;

namespace {

bool InReadableRange(const Vector3& e) {
    const auto inCircle = [](float a) { return a >= 0.0f && a < 360.0f; };
    const bool xRange = e.x <= 90.0f || e.x >= 270.0f;
    return inCircle(e.x) && inCircle(e.y) && inCircle(e.z) && xRange;
}

} // namespace

TEST(EulerAngles, PositiveTurnsFollowTheLeftHandedSpace) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()}, // yaw right
        {{0, 90, 0}, Vector3::Right(), Vector3::Back()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()}, // pitch down
        {{90, 0, 0}, Vector3::Up(), Vector3::Forward()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()}, // roll
        {{0, 0, 90}, Vector3::Up(), Vector3::Left()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.euler.ToString());
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z) * c.input, c.expected));
    }
    // AngleAxis agrees with the single-axis Euler turns.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::Up()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::Right()), Quaternion::Euler(90, 0, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::Forward()), Quaternion::Euler(0, 0, 90)));
}

TEST(EulerAngles, ApplyZThenXThenY) {
    // Pitch 90 then yaw 90 keeps the look straight down; the other order would look right.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), Vector3::Down()));
    // Roll first: up rolls to the left, then the yaw turns left into forward.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::Up(), Vector3::Forward()));

    engine::RandomStream random(42);
    for (int i = 0; i < 200; ++i) {
        const Vector3 e(random.Range(-400.0f, 400.0f), random.Range(-400.0f, 400.0f), random.Range(-400.0f, 400.0f));
        const Quaternion qx = Quaternion::AngleAxis(e.x, Vector3::Right());
        const Quaternion qy = Quaternion::AngleAxis(e.y, Vector3::Up());
        const Quaternion qz = Quaternion::AngleAxis(e.z, Vector3::Forward());
        const Quaternion q = Quaternion::Euler(e);
        ASSERT_TRUE(SameRotation(q, qy * qx * qz)) << e.ToString();
        const Vector3 v(0.3f, -0.5f, 0.8f);
        ASSERT_TRUE(Near(q * v, qy * (qx * (qz * v)), 1e-5f)) << e.ToString();
    }
}

TEST(EulerAngles, ReadBackWhatWasSetWithinTheReadableRanges) {
    // Angles set outside [0, 360) read back wrapped; X stays off the poles here.
    for (float x = -85.0f; x <= 85.0f; x += 17.0f)
        for (float y = -350.0f; y <= 700.0f; y += 75.0f)
            for (float z = -350.0f; z <= 700.0f; z += 95.0f) {
                const Vector3 read = Quaternion::Euler(x, y, z).EulerAngles();
                ASSERT_TRUE(InReadableRange(read)) << read.ToString(5);
                ASSERT_TRUE(SameAngles(read, Vector3(x, y, z))) << "set " << Vector3(x, y, z).ToString();
            }
}

TEST(EulerAngles, AnyRotationReadsInRangeAndRebuildsItself) {
    engine::RandomStream random(7);
    for (int i = 0; i < 5000; ++i) {
        const Quaternion q = random.RotationUniform();
        const Vector3 read = q.EulerAngles();
        ASSERT_TRUE(InReadableRange(read)) << read.ToString(5);
        ASSERT_TRUE(SameRotation(Quaternion::Euler(read), q, 1e-3f)) << read.ToString(5);
    }
}

TEST(EulerAngles, WholeDegreesReadAsWholeDegrees) {
    // Quarter and half turns, and angles just below zero, must not read 359.99997 or 360.
    struct Case {
        Vector3 set;
        const char* reads;
    };
    const Case cases[] = {
        {{0, 0, 0}, "(0.00000, 0.00000, 0.00000)"},       {{0, 90, 0}, "(0.00000, 90.00000, 0.00000)"},
        {{0, -90, 0}, "(0.00000, 270.00000, 0.00000)"},   {{0, 360, 0}, "(0.00000, 0.00000, 0.00000)"},
        {{0, 180, 0}, "(0.00000, 180.00000, 0.00000)"},   {{-45, 0, 0}, "(315.00000, 0.00000, 0.00000)"},
        {{0, 0, -180}, "(0.00000, 0.00000, 180.00000)"},  {{0, -0.000001f, 0}, "(0.00000, 0.00000, 0.00000)"},
        {{30, 45, 60}, "(30.00000, 45.00000, 60.00000)"},
    };
    for (const Case& c : cases) {
        const Vector3 read = Quaternion::Euler(c.set).EulerAngles();
        EXPECT_EQ(read.ToString(5), c.reads) << "set " << c.set.ToString();
        EXPECT_TRUE(InReadableRange(read)) << read.ToString(5);
    }
    // No negative zero either (it would print as "-0" in shortest text forms).
    const Vector3 identity = Quaternion::Identity().EulerAngles();
    EXPECT_FALSE(std::signbit(identity.x) || std::signbit(identity.y) || std::signbit(identity.z));
}

TEST(EulerAngles, AtThePolesZReadsZeroAndYCarriesTheTurn) {
    struct Case {
        Vector3 set;
        Vector3 reads;
    };
    const Case cases[] = {
        {{90, 30, 10}, {90, 20, 0}},   // looking down: Y and Z turn about the same axis, Y - Z remains
        {{-90, 30, 10}, {270, 40, 0}}, // looking up: Y + Z remains
        {{90, 0, 45}, {90, 315, 0}},   {{270, 200, 0}, {270, 200, 0}}, {{-90, 0, 0}, {270, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set.ToString());
        const Quaternion q = Quaternion::Euler(c.set);
        const Vector3 read = q.EulerAngles();
        EXPECT_TRUE(SameAngles(read, c.reads));
        EXPECT_EQ(read.z, 0.0f);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(read), q));
    }
    // A pole reached through another path than Euler still reads Z = 0.
    const Quaternion down = Quaternion::LookRotation(Vector3::Down(), Vector3::Forward());
    const Vector3 read = down.EulerAngles();
    EXPECT_TRUE(SameAngles(read, Vector3(90, 0, 0))) << read.ToString(5);
    EXPECT_EQ(read.z, 0.0f);
}

TEST(EulerAngles, EqualRotationsReadEqual) {
    // Different triples of one rotation, and q against -q, give one reading.
    struct Pair {
        Vector3 a, b;
    };
    const Pair pairs[] = {
        {{0, 180, 0}, {180, 0, 180}},
        {{150, 0, 0}, {30, 180, 180}},
        {{30, 360, -360}, {30, 0, 0}},
        {{10, 20, 30}, {-190, 200, 210}},
    };
    for (const Pair& p : pairs) {
        const Vector3 a = Quaternion::Euler(p.a).EulerAngles();
        const Vector3 b = Quaternion::Euler(p.b).EulerAngles();
        EXPECT_TRUE(SameAngles(a, b, 1e-3f)) << p.a.ToString() << " vs " << p.b.ToString();
    }
    engine::RandomStream random(3);
    for (int i = 0; i < 500; ++i) {
        const Quaternion q = random.RotationUniform();
        const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
        const Vector3 a = q.EulerAngles();
        const Vector3 b = negated.EulerAngles();
        ASSERT_EQ(a.x, b.x);
        ASSERT_EQ(a.y, b.y);
        ASSERT_EQ(a.z, b.z);
    }
}

TEST(EulerAngles, ReadingsIgnoreTheQuaternionsLength) {
    const Quaternion q = Quaternion::Euler(20, 130, 250);
    const Quaternion scaled(q.x * 3.0f, q.y * 3.0f, q.z * 3.0f, q.w * 3.0f);
    EXPECT_TRUE(SameAngles(scaled.EulerAngles(), Vector3(20, 130, 250)));
    EXPECT_TRUE(Near(Quaternion(0, 0, 0, 0).EulerAngles(), Vector3::Zero(), 0.0f));
}

TEST(EulerAngles, SetEulerAnglesMatchesEuler) {
    Quaternion q;
    q.SetEulerAngles(Vector3(12, 34, 56));
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(12, 34, 56), 0.0f));
}
