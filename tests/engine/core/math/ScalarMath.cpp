// Scalar helpers: rounding halves to even and saturating conversions, angle arithmetic, damping that survives a
// paused frame, powers of two, and the noise function.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math/MathUtil.h"

namespace Math = engine::Math;

TEST(ScalarMath, RoundingTakesHalvesToEven) {
    struct Case {
        float value;
        int rounded;
    };
    // 2.4999998 and 2.5000002 are the floats next to 2.5. Adding 0.5 and truncating would not do:
    // 0.49999997f + 0.5f already rounds to 1 in float arithmetic. Between 2^22 and 2^23 floats are
    // 0.5 apart, so halves exist there too, and 4194305.5 goes to the even 4194306.
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {2.4999998f, 2},
        {2.5000002f, 3},
        {-2.5000002f, -3},
        {0.0f, 0},
        {-0.49999997f, 0},
        {4194304.5f, 4194304},
        {4194305.5f, 4194306}, // halves still exist just below 2^23
        {16777216.0f, 16777216},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Math::RoundToInt(c.value), c.rounded) << c.value;
        // The expected integers are exactly representable as floats, so exact comparison works. A
        // result of -0 would also match, since -0 equals 0.
        EXPECT_EQ(Math::Round(c.value), static_cast<float>(c.rounded)) << c.value;
    }
    // Round passes infinity through, unlike the conversions to int, which have to stop at the int
    // limits.
    EXPECT_TRUE(std::isinf(Math::Round(Math::Infinity)));
}

// Converting an out-of-range float or a NaN to int is undefined in C++, so these functions must
// deal with such values before the cast.
TEST(ScalarMath, IntConversionsSaturateInsteadOfOverflowing) {
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // -1.7 separates the three: it rounds and floors to -2, while its ceiling is -1. 3e9 is past
    // the int maximum of about 2.1e9 and stops there, and NaN becomes 0.
    const Case cases[] = {
        {1.7f, 2, 1, 2},
        {-1.7f, -2, -2, -1},
        {3e9f, max, max, max},
        {-3e9f, min, min, min},
        {Math::Infinity, max, max, max},
        {Math::NegativeInfinity, min, min, min},
        {std::nanf(""), 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Math::RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(Math::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Math::CeilToInt(c.value), c.ceil) << c.value;
    }
}

// Sign has no zero result. Negative zero compares equal to 0 and counts as positive, and there is
// no tolerance: -1e-30 is still negative.
TEST(ScalarMath, SignOfZeroIsPositive) {
    EXPECT_EQ(Math::Sign(0.0f), 1.0f);
    EXPECT_EQ(Math::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Math::Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Math::Sign(5.0f), 1.0f);
}

TEST(ScalarMath, ClampingAndInterpolation) {
    EXPECT_EQ(Math::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Math::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Math::Clamp01(1.5f), 1.0f);
    // NaN fails both range comparisons, so a clamp that only tests for too low and too high would
    // let it through. The expected result is 0.
    EXPECT_EQ(Math::Clamp01(std::nanf("")), 0.0f);
    // t is limited to 0..1, so 1.5 stops at the end value. LerpUnclamped goes on to 10 + 1.5 * 10
    // = 25.
    EXPECT_EQ(Math::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_EQ(Math::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(Math::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_EQ(Math::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    // 30 lies at t = 2 of the range and is clamped to 1.
    EXPECT_EQ(Math::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // A descending range works too: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_EQ(Math::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    EXPECT_EQ(Math::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f); // no division by zero
    EXPECT_EQ(Math::MoveTowards(0.0f, 10.0f, 4.0f), 4.0f);
    // A step longer than the distance left lands on the target instead of passing it.
    EXPECT_EQ(Math::MoveTowards(0.0f, 10.0f, 40.0f), 10.0f);
    EXPECT_EQ(Math::MoveTowards(0.0f, -10.0f, 4.0f), -4.0f);
    // The third argument is the blend fraction, not a value within the range.
    EXPECT_EQ(Math::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Math::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    // The curve starts flat: at 0.1 it gives 0.1^2 * (3 - 0.2) = 0.028, so 0.28 where a straight
    // blend gives 1.
    EXPECT_LT(Math::SmoothStep(0.0f, 10.0f, 0.1f), 1.0f);
}

TEST(ScalarMath, AnglesWrapTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    // The result lies above -180 and up to 180, so an exact half turn is positive in either
    // direction. From 350 to 10 the raw difference of -340 gains a full turn and becomes 20, and
    // the two full turns in 720 drop out.
    const Case cases[] = {{0, 90, 90},    {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                          {0, -180, 180}, {720, 10, 10}, {-90, 90, 180}, {45, 45, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(Math::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " " << c.target;
    // The result is not wrapped back below 360: 350 + 0.5 * 20 = 360, not 0.
    EXPECT_NEAR(Math::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Math::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(Math::LerpAngle(0.0f, 90.0f, 3.0f), 90.0f, 1e-4f);
    EXPECT_NEAR(Math::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // With 20 degrees left and 50 allowed, the target itself comes back, as 10 and not as 370.
    EXPECT_NEAR(Math::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-4f);
}

TEST(ScalarMath, RepeatAndPingPongHandleNegativeTime) {
    EXPECT_NEAR(Math::Repeat(7.5f, 3.0f), 1.5f, 1e-5f);
    // The result stays within 0..3 for negative input as well: -0.5 + 3 = 2.5, where a plain fmod
    // would give -0.5.
    EXPECT_NEAR(Math::Repeat(-0.5f, 3.0f), 2.5f, 1e-5f);
    // A length of 0 gives 0 instead of NaN.
    EXPECT_EQ(Math::Repeat(5.0f, 0.0f), 0.0f);
    // The value rises to 2 and falls back over a period of 4, so 3.5 is on the way down at 4 - 3.5
    // = 0.5. -0.5 wraps to the same 3.5.
    EXPECT_NEAR(Math::PingPong(3.5f, 2.0f), 0.5f, 1e-5f);
    EXPECT_NEAR(Math::PingPong(1.5f, 2.0f), 1.5f, 1e-5f);
    EXPECT_NEAR(Math::PingPong(-0.5f, 2.0f), 0.5f, 1e-5f);
}

TEST(ScalarMath, SmoothDampReachesTheTargetAndSurvivesAPausedFrame) {
    // SmoothDamp reads and updates the velocity through this reference, so it must be carried from
    // one call to the next, and a NaN in it would spoil the frames that follow.
    float velocity = 0.0f;
    // Time scale 0 gives a delta of exactly 0: nothing moves and the velocity stays a number.
    EXPECT_EQ(Math::SmoothDamp(1.0f, 5.0f, velocity, 0.2f, Math::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    // Resting on the target while paused takes the "arrived" path, which must not divide by the delta either.
    velocity = 0.0f;
    EXPECT_EQ(Math::SmoothDamp(5.0f, 5.0f, velocity, 0.2f, Math::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
    float value = 0.0f;
    // 120 frames are 2 seconds, ten times the smooth time. The ASSERT checks stop at the first
    // frame that overshoots or is not finite.
    for (int frame = 0; frame < 120; ++frame) {
        value = Math::SmoothDamp(value, 5.0f, velocity, 0.2f, Math::Infinity, 1.0f / 60.0f);
        ASSERT_TRUE(std::isfinite(value));
        ASSERT_LE(value, 5.0f);
    }
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    // Paused in the middle of a move: held, and the move resumes afterwards.
    value = 0.0f;
    velocity = 0.0f;
    value = Math::SmoothDamp(value, 5.0f, velocity, 0.2f, Math::Infinity, 1.0f / 60.0f);
    // The velocity is not zero at this point, so this covers a pause during motion and not just
    // one at rest.
    const float held = Math::SmoothDamp(value, 5.0f, velocity, 0.2f, Math::Infinity, 0.0f);
    EXPECT_EQ(held, value);
    EXPECT_TRUE(std::isfinite(velocity));
    EXPECT_GT(Math::SmoothDamp(held, 5.0f, velocity, 0.2f, Math::Infinity, 1.0f / 60.0f), held);
    // A speed limit slows the approach.
    float limitedVelocity = 0.0f;
    // The limit of 2 and the smooth time of 0.5 cap the distance considered at 2 * 0.5 = 1, so
    // this step cannot pass 1 although the target is 100 away.
    const float limited = Math::SmoothDamp(0.0f, 100.0f, limitedVelocity, 0.5f, 2.0f, 0.1f);
    EXPECT_LE(limited, 2.0f * 0.5f);
    // Angles damp the short way round.
    float angleVelocity = 0.0f;
    // Going the short way, 10 is the same as 370, so the angle rises from 350. The raw difference
    // of -340 would make it fall.
    EXPECT_GT(Math::SmoothDampAngle(350.0f, 10.0f, angleVelocity, 0.2f, Math::Infinity, 0.1f), 350.0f);
}

TEST(ScalarMath, PowersOfTwo) {
    struct Case {
        int value, next, closest;
        bool power;
    };
    // 5 is 1 away from 4 and 3 away from 8, so 4 is closest. 3 and 6 lie halfway, and the tie goes
    // up. Zero and negative values give 1. Above 2^30 the next power would not fit in an int, so
    // both functions stay at 2^30.
    const Case cases[] = {
        {-5, 1, 1, false},
        {0, 1, 1, false},
        {1, 1, 1, true},
        {2, 2, 2, true},
        {3, 4, 4, false},
        {5, 8, 4, false},
        {6, 8, 8, false},
        {7, 8, 8, false},
        {1000, 1024, 1024, false},
        {1024, 1024, 1024, true},
        {1 << 30, 1 << 30, 1 << 30, true},
        {(1 << 30) + 1, 1 << 30, 1 << 30, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Math::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Math::ClosestPowerOfTwo(c.value), c.closest) << c.value;
        EXPECT_EQ(Math::IsPowerOfTwo(c.value), c.power) << c.value;
    }
    // This is evaluated while compiling, so NextPowerOfTwo has to stay constexpr.
    static_assert(Math::NextPowerOfTwo(17) == 32);
}

TEST(ScalarMath, ApproximatelyScalesWithMagnitude) {
    // The tolerance is relative: near 1 a gap of 5e-7 passes and 1e-5 does not, while near 1e6 a
    // gap of 0.5 is the same proportion and passes.
    EXPECT_TRUE(Math::Approximately(1.0f, 1.0000005f));
    EXPECT_FALSE(Math::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Math::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Math::Approximately(0.0f, 0.0f));
    // Near zero the tolerance almost vanishes, so tiny values still differ from 0. A check for
    // "nearly zero" needs a limit of its own.
    EXPECT_FALSE(Math::Approximately(0.0f, 1e-30f));
}

TEST(ScalarMath, PerlinNoiseIsSmoothBoundedAndRepeatable) {
    // Both start at the opposite end of the range, so the samples have to pull them apart.
    float low = 1.0f, high = 0.0f;
    // The step sizes do not divide 1 evenly, so samples land at many positions between whole
    // numbers, where the noise is not fixed at 0.5. The range covers negative coordinates too.
    for (float y = -20.0f; y < 20.0f; y += 0.173f)
        for (float x = -20.0f; x < 20.0f; x += 0.131f) {
            const float n = Math::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            low = std::min(low, n);
            high = std::max(high, n);
            // Continuous: a tiny step moves the value a tiny amount.
            ASSERT_NEAR(Math::PerlinNoise(x + 1e-3f, y), n, 5e-3f);
        }
    // A function that returned 0.5 throughout would pass the bounds and continuity checks; these
    // two reject it.
    EXPECT_LT(low, 0.25f); // it really varies
    EXPECT_GT(high, 0.75f);
    // Whole-number points sit at the middle; values repeat call to call; far coordinates stay finite.
    EXPECT_FLOAT_EQ(Math::PerlinNoise(3.0f, -7.0f), 0.5f);
    EXPECT_EQ(Math::PerlinNoise(1.25f, 2.5f), Math::PerlinNoise(1.25f, 2.5f));
    // Swapping x and y gives another value, so the noise is not mirrored along the diagonal.
    EXPECT_NE(Math::PerlinNoise(1.25f, 2.5f), Math::PerlinNoise(2.5f, 1.25f));
    // Both coordinates are beyond the int range, so a plain cast to an int cell index would be
    // undefined here.
    EXPECT_TRUE(std::isfinite(Math::PerlinNoise(1e20f, -3e9f)));
    // NaN gives the middle value instead of spreading.
    EXPECT_EQ(Math::PerlinNoise(std::nanf(""), 0.0f), 0.5f);
}
