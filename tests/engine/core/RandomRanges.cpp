// Randomness: seeded sequences that repeat on every build, the edges of each range, the separate particle
// stream, and the spread of the geometric draws.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;
using engine::RandomStream;

// Exercises the generator in two ways: through local RandomStream objects with their own seeds,
// and through the static Random facade, whose state outlives a single test. Tests that use the
// facade therefore call InitState first, and call it again before each sequence they compare. The
// statistical checks also run from fixed seeds, so their outcome repeats from run to run. Exact
// comparisons pin the order of draws as well as their values.
TEST(RandomRanges, SeedsGiveFixedSequences) {
    // Pinned outputs: a change here changes every seeded run and every recorded replay.
    struct Case {
        std::uint32_t seed;
        std::uint32_t first[6];
    };
    const Case cases[] = {
        {1, {0x6250bf5du, 0xb3d468a5u, 0x8d6eb3a2u, 0x39cd780cu, 0xccbd8e77u, 0xdf87febbu}},
        {12345, {0xd558f628u, 0x74453504u, 0x6cb4760bu, 0x9f733985u, 0xee18015au, 0x9a54e768u}},
    };
    for (const Case& c : cases) {
        RandomStream stream(c.seed);
        for (std::uint32_t expected : c.first) EXPECT_EQ(stream.NextUInt(), expected) << "seed " << c.seed;
    }
    // The four floats below continue the stream after these eight integer draws, so a change in
    // how much state an integer Range call uses would shift them too.
    Random::InitState(1);
    const int ranges[] = {37, 85, 2, 24, 39, 39, 94, 36};
    for (int expected : ranges) EXPECT_EQ(Random::Range(0, 100), expected);
    const float values[] = {0.909845173f, 0.811375737f, 0.19121094f, 0.0344890393f};
    for (float expected : values) EXPECT_EQ(Random::Value(), expected);
}

TEST(RandomRanges, TheSameSeedRepeatsAndOthersDiffer) {
    // Reseeding inside the lambda makes each result independent of earlier calls. The draws mix
    // float, integer and geometric calls, so all three kinds must repeat.
    auto draw = [](std::uint32_t seed) {
        Random::InitState(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) out.push_back(Random::Range(-10.0f, 10.0f));
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::InsideUnitSphere().x);
        return out;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    EXPECT_NE(draw(0), draw(1));
    // A saved state replays the draws that followed it.
    RandomStream stream(5);
    // One draw first, so the saved state lies inside the sequence and differs from a freshly
    // seeded one.
    stream.NextUInt();
    const RandomStream::State saved = stream.GetState();
    // Declarators are initialized left to right, so a is the earlier draw and b the later.
    const std::uint32_t a = stream.NextUInt(), b = stream.NextUInt();
    stream.SetState(saved);
    EXPECT_EQ(stream.NextUInt(), a);
    EXPECT_EQ(stream.NextUInt(), b);
}

TEST(RandomRanges, ParticlesDrawFromTheirOwnStream) {
    Random::InitState(3);
    std::vector<int> undisturbed;
    for (int i = 0; i < 20; ++i) undisturbed.push_back(Random::Range(0, 1 << 20));
    Random::InitState(3);
    std::vector<int> disturbed;
    for (int i = 0; i < 20; ++i) {
        // The number of particle draws grows from 0 to 19 per step, so any leak into the game
        // stream would shift the integers by varying amounts.
        for (int k = 0; k < i; ++k) Random::ParticleStream().Value(); // effects drawing in between
        disturbed.push_back(Random::Range(0, 1 << 20));
    }
    EXPECT_EQ(undisturbed, disturbed);
    // Seeded together, but not the same sequence.
    Random::InitState(3);
    const std::uint32_t particle = Random::ParticleStream().NextUInt();
    Random::InitState(3);
    EXPECT_NE(Random::GameStream().NextUInt(), particle);
    Random::InitState(3);
    // The stream had already given this value once, so getting it again shows that InitState
    // rewinds the particle stream too.
    EXPECT_EQ(Random::ParticleStream().NextUInt(), particle);
}

TEST(RandomRanges, IntegerRangesExcludeTheTopAndFallBackToMin) {
    RandomStream stream(11);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) {
        const int v = stream.Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        // Shifts -3..2 to the indices 0..5; the asserts above must come first to keep the index in
        // bounds.
        ++counts[static_cast<std::size_t>(v + 3)];
    }
    for (int count : counts) EXPECT_NEAR(count, 10000, 500); // every value, evenly
    EXPECT_EQ(stream.Range(5, 5), 5);
    // Reversed bounds are not swapped here: the first argument comes back, unlike in
    // RangeInclusive and the float Range.
    EXPECT_EQ(stream.Range(5, 2), 5);
    EXPECT_EQ(stream.Range(7, 8), 7);
    const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    for (int i = 0; i < 1000; ++i) {
        // The span is 2^32 - 1, which needs unsigned arithmetic. No lower check is needed, since
        // no int is below min.
        const int v = stream.Range(min, max); // the span does not fit an int
        ASSERT_LT(v, max);
    }
}

TEST(RandomRanges, InclusiveRangesReachBothEndsInEitherOrder) {
    RandomStream stream(13);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = stream.RangeInclusive(4, -2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 4);
        sawLow = sawLow || v == -2;
        sawHigh = sawHigh || v == 4;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
    const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    // Turning the inclusive top into an exclusive one by adding 1 would overflow here.
    EXPECT_EQ(stream.RangeInclusive(max, max), max); // no overflow at the top
    EXPECT_EQ(stream.RangeInclusive(min, min), min);
    bool sawTop = false;
    for (int i = 0; i < 100; ++i) sawTop = sawTop || stream.RangeInclusive(max - 1, max) == max;
    EXPECT_TRUE(sawTop);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 100; ++i) {
        // This range holds 2^32 values, a count that wraps to 0 in 32 bits, so it cannot be
        // handled as an ordinary span.
        const int v = stream.RangeInclusive(max, min); // the whole int range
        sawNegative = sawNegative || v < 0;
        sawPositive = sawPositive || v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomRanges, FloatRangesReachBothEnds) {
    // The mappings behind Value() and Range(float, float) hit the ends exactly.
    EXPECT_EQ(RandomStream::UnitFromBits(0u), 0.0f);
    EXPECT_EQ(RandomStream::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(RandomStream::UnitFromBits(0xFFu), 0.0f); // the low bits are dropped
    EXPECT_GT(RandomStream::UnitFromBits(0x100u), 0.0f);
    // Without its low eight bits this input is 0xFFFFFE, one step below the largest 24-bit value,
    // so only the top step may give 1.
    EXPECT_LT(RandomStream::UnitFromBits(0xFFFFFEFFu), 1.0f);
    struct Case {
        float a, b;
    };
    const Case cases[] = {{0.1f, 0.7f}, {-3.3f, 9.1f}, {5.0f, -5.0f}, {1e-7f, 3e7f}, {-3e38f, 3e38f}, {2.0f, 2.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(RandomStream::Blend(c.a, c.b, 0.0f), c.a) << c.a << " " << c.b;
        EXPECT_EQ(RandomStream::Blend(c.a, c.b, 1.0f), c.b) << c.a << " " << c.b;
        const float middle = RandomStream::Blend(c.a, c.b, 0.5f);
        EXPECT_TRUE(std::isfinite(middle)) << c.a << " " << c.b; // b - a would overflow for the widest case
        // The {5, -5} case runs downwards, so the bounds are sorted before the check.
        EXPECT_GE(middle, std::fmin(c.a, c.b));
        EXPECT_LE(middle, std::fmax(c.a, c.b));
    }
    RandomStream stream(17);
    float low = 1, high = 0, sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = stream.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::fmin(low, v);
        high = std::fmax(high, v);
        sum += v;
        const float r = stream.Range(10.0f, -10.0f);
        ASSERT_GE(r, -10.0f);
        ASSERT_LE(r, 10.0f);
    }
    EXPECT_LT(low, 1e-4f);
    EXPECT_GT(high, 1.0f - 1e-4f);
    // The mean of this many uniform draws strays by about 0.001, so the tolerance also leaves room
    // for rounding in the float sum.
    EXPECT_NEAR(sum / 100000.0f, 0.5f, 0.01f);
}

TEST(RandomRanges, GeometricDrawsStayInTheirShapes) {
    RandomStream stream(19);
    float farthest = 0;
    double sumX = 0;
    for (int i = 0; i < 20000; ++i) {
        const engine::Vector3 inside = stream.InsideUnitSphere();
        // No tolerance here: rounding must not push a point outside the ball even slightly.
        ASSERT_LE(inside.SqrMagnitude(), 1.0f);
        farthest = std::fmax(farthest, inside.Magnitude());
        sumX += inside.x;
        const engine::Vector2 disc = stream.InsideUnitCircle();
        ASSERT_LE(disc.SqrMagnitude(), 1.0f);
        ASSERT_NEAR(stream.OnUnitSphere().Magnitude(), 1.0f, 1e-6f);
        const engine::Quaternion q = stream.RotationUniform();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-6f);
    }
    // The shell beyond 0.99 holds about 3% of the volume, so roughly 600 of the 20000 points
    // should land there.
    EXPECT_GT(farthest, 0.99f);
    EXPECT_NEAR(sumX / 20000.0, 0.0, 0.02);
    // Half the volume of a ball lies beyond radius 0.794.
    int outer = 0;
    // 0.7937005 cubed is one half. Drawing the radius uniformly would crowd the centre and put
    // only about 4100 points out here instead of 10000.
    for (int i = 0; i < 20000; ++i) outer += stream.InsideUnitSphere().Magnitude() > 0.7937005f ? 1 : 0;
    EXPECT_NEAR(outer, 10000, 400);
    // The static facade draws from the game stream.
    Random::InitState(23);
    const engine::Vector3 viaFacade = Random::OnUnitSphere();
    Random::InitState(23);
    const engine::Vector3 viaStream = Random::GameStream().OnUnitSphere();
    EXPECT_EQ(viaFacade.x, viaStream.x);
    EXPECT_EQ(viaFacade.z, viaStream.z);
}
