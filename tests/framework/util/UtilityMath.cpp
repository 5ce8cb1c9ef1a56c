// The number helpers: the direction angle (clockwise from the negative x axis), the Hermite curve, clamps and ranges,
// layer bits and the random draws' bounds.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/util/RangeFloat.h"
#include "framework/util/Utility.h"

namespace {

// The helpers are plain functions from values to values, so these tests run without the engine
// fixture and compare results with worked numbers. Only the random draws depend on shared state,
// the engine's generator, which their test seeds first. Exact comparison is used where a result
// must hit a bound or an end point, and a tolerance where rounding is expected.
constexpr float kPi = 3.14159265f;

TEST(UtilityMath, DirectionAngles) {
    struct Case {
        float x1, y1, x2, y2;
        float angle;
    };
    // The values agree with pi - atan2(dy, dx): straight down, (0, -1), gives pi + pi/2 = 3 pi/2.
    // The direction (-1, 0) gives 0, not 2 pi.
    const Case cases[] = {
        {0, 0, 1, 0, kPi},           {0, 0, 0, 1, kPi / 2},       {0, 0, -1, 0, 0},
        {0, 0, 0, -1, 3 * kPi / 2},  {2, 2, 3, 3, 3 * kPi / 4},   {0, 0, -1, -1, 7 * kPi / 4},
        {5, 5, 5, 5, 0},             {1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Utility::Angle(c.x1, c.y1, c.x2, c.y2), c.angle, 1e-5f) << c.x2 << "," << c.y2;
        EXPECT_NEAR(Utility::Angle(engine::Vector2(c.x1, c.y1), engine::Vector2(c.x2, c.y2)), c.angle, 1e-5f);
        EXPECT_NEAR(Utility::Angle(c.x2 - c.x1, c.y2 - c.y1), c.angle, 1e-5f);
    }
    // A zero direction has no angle; it answers 0 like equal points do, never NaN.
    EXPECT_EQ(Utility::Angle(engine::Vector2(0, 0)), 0.0f);
    EXPECT_EQ(Utility::Angle(0.0f, 0.0f), 0.0f);
    // Squaring 1e-30 underflows to 0 in a float and squaring 3e38 overflows to infinity, so the
    // angle must survive a length that cannot be represented.
    EXPECT_FALSE(std::isnan(Utility::Angle(1e-30f, 1e-30f)));
    EXPECT_FALSE(std::isnan(Utility::Angle(3e38f, 1.0f)));
}

TEST(UtilityMath, HermiteCurveEndsExactlyOnItsPoints) {
    // The arguments are start, start tangent, end, end tangent and t. At t = 0 and t = 1 the large
    // tangents must drop out completely, hence the exact comparison.
    EXPECT_EQ(Utility::Hermite(1.5f, 9.0f, -2.0f, 4.0f, 0.0f), 1.5f);
    EXPECT_EQ(Utility::Hermite(1.5f, 9.0f, -2.0f, 4.0f, 1.0f), -2.0f);
    // With zero tangents: the smooth step 3t^2 - 2t^3 between the points.
    EXPECT_FLOAT_EQ(Utility::Hermite(0.0f, 0.0f, 1.0f, 0.0f, 0.5f), 0.5f);
    // 3 x 0.0625 - 2 x 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(Utility::Hermite(0.0f, 0.0f, 1.0f, 0.0f, 0.25f), 0.15625f);
    // A straight line through tangents equal to the span.
    EXPECT_FLOAT_EQ(Utility::Hermite(2.0f, 4.0f, 6.0f, 4.0f, 0.25f), 3.0f);
    // Each component follows its own curve; at t = 0.5 with zero tangents that is the midpoint, so
    // y, equal at both ends, stays 2.
    const engine::Vector3 v = Utility::Hermite(engine::Vector3(0, 2, 0), engine::Vector3(0, 0, 0),
                                               engine::Vector3(1, 2, 4), engine::Vector3(0, 0, 0), 0.5f);
    EXPECT_FLOAT_EQ(v.x, 0.5f);
    EXPECT_FLOAT_EQ(v.y, 2.0f);
    EXPECT_FLOAT_EQ(v.z, 2.0f);
}

TEST(UtilityMath, ClampsRangesAndConversions) {
    EXPECT_EQ(Utility::Clamp(5.0f, 1.0f, 7.0f), 5.0f);  // either order of the bounds
    EXPECT_EQ(Utility::Clamp(5.0f, 1.0f, 0.0f), 1.0f);
    EXPECT_EQ(Utility::Clamp(1, 5, 3), 3);
    EXPECT_TRUE(Utility::InRange(3.0f, 5.0f, 1.0f));
    // The bounds themselves count as inside, and here too they may come in either order.
    EXPECT_TRUE(Utility::InRange(5, 5, 1));
    EXPECT_FALSE(Utility::InRange(6, 5, 1));
    EXPECT_EQ(Utility::LerpClamped(2.0f, 4.0f, 0.5f), 3.0f);
    // The factor is limited to 0..1, so 7 gives the end value and -1 below gives the start.
    EXPECT_EQ(Utility::LerpClamped(2.0f, 4.0f, 7.0f), 4.0f);
    EXPECT_EQ(Utility::LerpClamped(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Utility::MaxComponent(engine::Vector2(3, -4)), 3.0f);
    EXPECT_EQ(Utility::MinComponent(engine::Vector2(3, -4)), -4.0f);
    EXPECT_EQ(Utility::SafeDivide(1.0f, 0.0f), 0.0f);
    EXPECT_EQ(Utility::SafeDivide(1.0f, 4.0f), 0.25f);
    // Integers are divided as floats; integer division would give 0.
    EXPECT_EQ(Utility::SafeDivide(1, 4), 0.25f);
    EXPECT_EQ(Utility::SafeDivide(7, 0), 0.0f);
    EXPECT_EQ(Utility::ToInt(true), 1);
    EXPECT_FALSE(Utility::ToBool(0));
    EXPECT_TRUE(Utility::ToBool(-3));
    const RangeFloat range(3.0f, 1.0f);  // nothing orders them
    EXPECT_EQ(range.min, 3.0f);
}

TEST(UtilityMath, LayerBitsWrapAtThirtyTwo) {
    EXPECT_EQ(Utility::LayerBit(0), 1);
    EXPECT_EQ(Utility::LayerBit(5), 32);
    // Only the low five bits of the index count: 32 becomes 0, and -1 becomes 31, which is the
    // sign bit.
    EXPECT_EQ(Utility::LayerBit(32), 1);
    EXPECT_EQ(Utility::LayerBit(-1), std::numeric_limits<std::int32_t>::min());  // deliberate: bit 31
}

TEST(UtilityMath, RandomDrawsStayInsideTheirRanges) {
    // A fixed seed makes the 2000 draws repeatable, so the checks that both ends and both signs
    // turn up cannot fail by chance.
    engine::Random::InitState(7);
    bool sawLow = false, sawHigh = false, sawNegative = false, sawPositive = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is included for integers: 4 must be drawn at some point.
        const int n = Utility::RandomRange(2, 4);
        ASSERT_TRUE(n >= 2 && n <= 4);
        sawLow |= n == 2;
        sawHigh |= n == 4;
        const float f = Utility::RandomRange(5.0f, 1.0f);
        ASSERT_TRUE(f >= 1.0f && f <= 5.0f);
        // 1.9 and 3.9 lose their fractions, so the draws lie in 1..3.
        const int truncated = Utility::RandomRangeInt(engine::Vector2(1.9f, 3.9f));
        ASSERT_TRUE(truncated >= 1 && truncated <= 3);
        const float s = Utility::RandomSigned(1.0f, 2.0f);
        ASSERT_TRUE(std::fabs(s) >= 1.0f && std::fabs(s) <= 2.0f);
        sawNegative |= s < 0;
        sawPositive |= s > 0;
        ASSERT_FALSE(Utility::RandomChance(0));
        ASSERT_TRUE(Utility::RandomChance(100));
        ASSERT_FALSE(Utility::RandomChance(0.9f));  // truncated to 0
    }
    EXPECT_TRUE(sawLow && sawHigh && sawNegative && sawPositive);
    EXPECT_EQ(Utility::RandomRange(5, 3), 5);  // an empty range gives its start
    const int top = std::numeric_limits<std::int32_t>::max();
    // The included upper bound must not be reached by adding one to it, which would overflow at
    // the largest integer.
    EXPECT_EQ(Utility::RandomRange(top, top), top);
}

} // namespace
