// Easing curves: absent curves, constant curves, clamping outside the keys, the Hermite segments between keys
// with tangents per unit of time, and keeping keys in time order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/math/Curve.h"

using engine::Curve;
using Key = engine::Curve::Keyframe;

TEST(CurveEvaluation, ACurveWithoutKeysIsAbsentAndReadsZero) {
    const Curve curve;
    EXPECT_TRUE(curve.IsEmpty());
    EXPECT_EQ(curve.Length(), 0);
    for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 100.0f}) EXPECT_EQ(curve.Evaluate(t), 0.0f) << t;
    Curve cleared = Curve::Linear(0, 0, 1, 1);
    cleared.Clear();
    EXPECT_TRUE(cleared.IsEmpty());
}

TEST(CurveEvaluation, OneKeyIsConstant) {
    const Curve curve{Key(0.5f, 3.0f, 10.0f, -10.0f)};
    EXPECT_FALSE(curve.IsEmpty());
    for (float t : {-5.0f, 0.0f, 0.5f, 0.7f, 5.0f}) EXPECT_EQ(curve.Evaluate(t), 3.0f) << t;
}

TEST(CurveEvaluation, OutsideTheKeysTheEndValuesHold) {
    // Steep end tangents must not extrapolate.
    const Curve curve{Key(1.0f, 2.0f, 50.0f, 50.0f), Key(3.0f, 6.0f, -50.0f, -50.0f)};
    struct Case {
        float time, value;
    };
    const Case cases[] = {{-100.0f, 2.0f}, {0.0f, 2.0f}, {1.0f, 2.0f}, {3.0f, 6.0f}, {3.5f, 6.0f}, {1e9f, 6.0f}};
    for (const Case& c : cases) EXPECT_EQ(curve.Evaluate(c.time), c.value) << c.time;
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 6.0f);
    EXPECT_EQ(curve.Evaluate(-std::numeric_limits<float>::infinity()), 2.0f);
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 2.0f);
}

TEST(CurveEvaluation, SegmentsFollowTheCubicHermite) {
    // Out-tangent 1 at the left key, in-tangent 0 at the right key, over a segment two units long: the
    // tangents count per unit of time, so they scale with the length (0.625 if they did not).
    const Curve curve{Key(0.0f, 0.0f, 0.0f, 1.0f), Key(2.0f, 1.0f, 0.0f, 0.0f)};
    EXPECT_NEAR(curve.Evaluate(1.0f), 0.75f, 1e-6f);
    // p(s) = h00 p0 + h10 dt m0 + h01 p1 + h11 dt m1 at s = 0.25.
    const float s = 0.25f;
    const float expected = (s * s * s - 2 * s * s + s) * 2.0f + (-2 * s * s * s + 3 * s * s);
    EXPECT_NEAR(curve.Evaluate(0.5f), expected, 1e-6f);
    // The keys' values are met exactly.
    EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 1.0f);
    // The left key's in-tangent and the right key's out-tangent do not shape this segment.
    const Curve other{Key(0.0f, 0.0f, 99.0f, 1.0f), Key(2.0f, 1.0f, 0.0f, -99.0f)};
    EXPECT_EQ(other.Evaluate(1.0f), curve.Evaluate(1.0f));
}

TEST(CurveEvaluation, EachTimeUsesItsOwnSegment) {
    const Curve curve{Key(0, 0, 1, 1), Key(1, 1, 1, -1), Key(2, 0, -1, -1), Key(4, 10, 0, 0)};
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f); // straight: slopes match the chord
    EXPECT_NEAR(curve.Evaluate(1.5f), 0.5f, 1e-6f);
    EXPECT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 0.0f);
    EXPECT_GT(curve.Evaluate(3.0f), 0.0f);
    EXPECT_LT(curve.Evaluate(3.0f), 10.0f);
}

TEST(CurveEvaluation, PresetCurves) {
    const Curve linear = Curve::Linear(0, 0, 1, 10);
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(linear.Evaluate(t), 10.0f * t, 1e-5f) << t;
    const Curve ease = Curve::EaseInOut(0, 0, 1, 10);
    EXPECT_NEAR(ease.Evaluate(0.5f), 5.0f, 1e-5f);
    EXPECT_LT(ease.Evaluate(0.1f), 1.0f); // slow start
    for (float t : {0.1f, 0.3f, 0.45f}) EXPECT_NEAR(ease.Evaluate(t) + ease.Evaluate(1 - t), 10.0f, 1e-5f) << t;
    const Curve constant = Curve::Constant(0, 2, 7);
    for (float t : {-1.0f, 0.0f, 1.3f, 2.0f, 9.0f}) EXPECT_EQ(constant.Evaluate(t), 7.0f);
    // A zero-length span jumps to its end value instead of dividing by zero.
    const Curve instant = Curve::Linear(1, 0, 1, 5);
    EXPECT_EQ(instant.Length(), 1);
    EXPECT_EQ(instant.Evaluate(0.0f), 5.0f);
    EXPECT_EQ(Curve::EaseInOut(2, 0, 2, 3).Evaluate(2.0f), 3.0f);
    // Falling curves and reversed spans are fine.
    EXPECT_NEAR(Curve::Linear(1, 10, 0, 0).Evaluate(0.25f), 2.5f, 1e-5f);
}

TEST(CurveEvaluation, InfiniteTangentsMakeASteppedSegment) {
    const float inf = std::numeric_limits<float>::infinity();
    const Curve steps{Key(0, 1, 0, inf), Key(1, 5, 0, 0)};
    EXPECT_EQ(steps.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(steps.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(steps.Evaluate(1.0f), 5.0f);
}

TEST(CurveEvaluation, KeysStaySortedAndTimesUnique) {
    Curve curve;
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(Key(1.0f, 10.0f)), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1); // time taken
    EXPECT_EQ(curve.AddKey(std::nanf(""), 1.0f), -1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].value, 10.0f);
    EXPECT_EQ(curve[2].time, 2.0f);
    // Moving a key re-sorts it; moving onto another key's time is refused and changes nothing.
    EXPECT_EQ(curve.MoveKey(0, Key(3.0f, 30.0f)), 2);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve.MoveKey(0, Key(2.0f, 0.0f)), -1);
    EXPECT_EQ(curve[0].value, 10.0f);
    EXPECT_EQ(curve.Length(), 3);
    curve.RemoveKey(7); // ignored
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Length(), 2);
    // Keys given out of order in one go are sorted too.
    const Curve unordered(std::vector<Key>{Key(5, 1), Key(1, 2), Key(3, 3), Key(1, 4)});
    ASSERT_EQ(unordered.Length(), 3);
    EXPECT_EQ(unordered[0].value, 2.0f); // the first key at a time wins
    EXPECT_EQ(unordered[1].time, 3.0f);
    // A bad index reads a zero key and says so.
    engine::Log::Capture log;
    EXPECT_EQ(unordered[5].value, 0.0f);
    EXPECT_TRUE(log.Contains("out of range"));
}

TEST(CurveEvaluation, CopiesAreIndependentValues) {
    Curve a = Curve::Linear(0, 0, 1, 1);
    Curve b = a;
    EXPECT_TRUE(a == b);
    b.AddKey(0.5f, 3.0f);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.Length(), 2);
}
