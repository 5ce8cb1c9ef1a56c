// Vector equality tolerances, the length below which normalising gives zero, and the conversions between
// vector sizes.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(VectorEquality, ThreeVectorsAreEqualBelowASquaredDistanceOf1e10) {
    struct Case {
        Vector3 offset;
        bool equal;
    };
    // Three components of 6e-6 add up to 3 * 3.6e-11 = 1.08e-10, just above the limit, while 5e-6
    // gives 7.5e-11, just below.
    const Case cases[] = {
        {{0, 0, 0}, true},
        {{9e-6f, 0, 0}, true},
        {{0, 0, -9.9e-6f}, true},
        {{1.1e-5f, 0, 0}, false},
        // Every component below 1e-5 but the distance above it: the test is on the distance, not per component.
        {{6e-6f, 6e-6f, 6e-6f}, false},
        {{5e-6f, 5e-6f, 5e-6f}, true},
    };
    const Vector3 base(100.0f, -3.0f, 0.25f);
    for (const Case& c : cases) {
        const Vector3 small = c.offset;
        // Both operators are checked on the same data, so they cannot drift apart.
        EXPECT_EQ(Vector3::Zero() == small, c.equal) << small.ToString(7);
        EXPECT_EQ(Vector3::Zero() != small, !c.equal) << small.ToString(7);
    }
    // Near 100 the float spacing is 7.6e-6: one step apart is still equal, two are not.
    const float next = std::nextafter(base.x, 200.0f);
    // One step squared is about 5.8e-11, below the 1e-10 limit. Two steps are 1.53e-5 apart, about
    // 2.3e-10 squared.
    EXPECT_TRUE(base == Vector3(next, base.y, base.z));
    EXPECT_FALSE(base == Vector3(std::nextafter(next, 200.0f), base.y, base.z));
}

TEST(VectorEquality, TwoVectorsAreEqualWhenCloserThan1e5) {
    struct Case {
        Vector2 offset;
        bool equal;
    };
    // 7.2e-6 on both axes gives a squared distance of 1.04e-10 and 7e-6 gives 9.8e-11, close on
    // either side of the limit. The -1 row makes sure that a large negative offset is not taken
    // for a small one.
    const Case cases[] = {
        {{0, 0}, true},
        {{9e-6f, 0}, true},
        {{0, -9.9e-6f}, true},
        {{1.1e-5f, 0}, false},
        {{7.2e-6f, 7.2e-6f}, false}, // 1.02e-5 apart
        {{7e-6f, 7e-6f}, true},
        {{-1, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vector2::Zero() == c.offset, c.equal) << c.offset.ToString(7);
        EXPECT_EQ(Vector2::Zero() != c.offset, !c.equal) << c.offset.ToString(7);
    }
}

TEST(VectorEquality, FourVectorsUseTheSquaredDistanceToo) {
    EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000009f));
    // Three components of 6e-6 pass the limit with 1.08e-10, while two stay below it with 7.2e-11.
    EXPECT_FALSE(Vector4(0, 0, 0, 0) == Vector4(6e-6f, 6e-6f, 6e-6f, 0));
    EXPECT_TRUE(Vector4(0, 0, 0, 0) == Vector4(6e-6f, 6e-6f, 0, 0));
}

TEST(VectorEquality, NormalizedIsZeroAtLength1e5OrLess) {
    struct Case {
        float length;
        bool zero;
    };
    // The limit itself belongs to the zero side: 1e-5 gives zero and 1.1e-5 already gives a unit
    // vector.
    const Case cases[] = {{0.0f, true}, {1e-6f, true}, {1e-5f, true}, {1.1e-5f, false}, {1.0f, false}, {1e6f, false}};
    // Axis directions, so that the scaled length is exactly the length in the table.
    const Vector3 direction(0, -1, 0);
    const Vector2 direction2(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const Vector3 n = (direction * c.length).Normalized();
        const Vector2 n2 = (direction2 * c.length).Normalized();
        // The conversion fills w with 0, so the four-component vector has the same length as the
        // other two.
        const Vector4 n4 = Vector4(direction * c.length).Normalized();
        if (c.zero) {
            // Components are compared exactly, because the vector == would also accept a leftover
            // of up to about 1e-5.
            EXPECT_EQ(n.x, 0.0f);
            EXPECT_EQ(n.y, 0.0f);
            EXPECT_EQ(n.z, 0.0f);
            EXPECT_EQ(n2.x, 0.0f);
            EXPECT_EQ(n2.y, 0.0f);
            EXPECT_EQ(n4.SqrMagnitude(), 0.0f);
        } else {
            EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-6f);
            EXPECT_TRUE(n == direction);
            EXPECT_TRUE(n2 == direction2);
            EXPECT_NEAR(n4.Magnitude(), 1.0f, 1e-6f);
        }
    }
    Vector3 v(0, 3, 4);
    // Normalize changes the vector in place: length 5 turns (0, 3, 4) into (0, 0.6, 0.8). The
    // short vector below is set to zero, not left as it was.
    v.Normalize();
    EXPECT_TRUE(v == Vector3(0, 0.6f, 0.8f));
    Vector2 w(1e-6f, 0);
    w.Normalize();
    EXPECT_EQ(w.SqrMagnitude(), 0.0f);
}

TEST(VectorEquality, ConversionsKeepOrFillComponents) {
    const Vector3 v3(1, 2, 3);
    const Vector2 fromV3(v3);
    EXPECT_EQ(fromV3.x, 1.0f);
    EXPECT_EQ(fromV3.y, 2.0f);
    const Vector3 fromV2(Vector2(4, 5));
    EXPECT_EQ(fromV2.z, 0.0f);
    EXPECT_TRUE(fromV2 == Vector3(4, 5, 0));
    // Implicit both ways, as assignments and arguments.
    Vector2 a = v3;
    // Going through the smaller type loses z, so 3 comes back as 0.
    Vector3 b = a;
    EXPECT_TRUE(b == Vector3(1, 2, 0));
    // v3 is converted to (1, 2) for the call, which gives a distance of 2. With z included it
    // would be about 3.6.
    EXPECT_NEAR(Vector2::Distance(v3, Vector2(1, 0)), 2.0f, 1e-6f);
    // Mixed arithmetic takes the left operand's size.
    EXPECT_TRUE(v3 + Vector2(1, 1) == Vector3(2, 3, 3));
    // With the two-component vector on the left, v3 loses its z before the addition.
    EXPECT_TRUE(Vector2(1, 1) + v3 == Vector2(2, 3));
    const Vector4 v4(v3);
    EXPECT_EQ(v4.w, 0.0f);
    EXPECT_TRUE(Vector3(Vector4(7, 8, 9, 10)) == Vector3(7, 8, 9));
    EXPECT_TRUE(Vector4(v3, 1.0f) == Vector4(1, 2, 3, 1));
    EXPECT_TRUE(Vector4(Vector2(1, 2)) == Vector4(1, 2, 0, 0));
}

TEST(VectorEquality, IndexingReadsComponentsAndRefusesOthers) {
    Vector3 v(1, 2, 3);
    v[2] = 9;
    EXPECT_EQ(v[0], 1.0f);
    EXPECT_EQ(v[1], 2.0f);
    EXPECT_EQ(v.z, 9.0f);
    const Vector2 w(5, 6);
    EXPECT_EQ(w[1], 6.0f);
    // The capture has to exist before the two bad accesses below, because their log lines are
    // counted at the end.
    engine::Log::Capture log;
    v[3] = 100; // goes nowhere
    EXPECT_TRUE(v == Vector3(1, 2, 9));
    // Reading outside the range gives 0, on a const vector too.
    EXPECT_EQ(w[-1], 0.0f);
    // One line comes from the write to index 3 and one from the read at index -1.
    EXPECT_EQ(log.Lines().size(), 2u);
}
