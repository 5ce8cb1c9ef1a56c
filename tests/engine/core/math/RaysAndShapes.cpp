// Rays against planes and boxes, box growth and containment, and rectangles with edges included.

#include <gtest/gtest.h>

#include <cmath>

#include "MathExpect.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"

using engine::Bounds;
using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using mathtest::Near;

// The constructor and SetDirection both scale the direction to length 1, so a distance along the
// ray is a length in space. A zero direction stays zero instead of turning into NaN, and a default
// ray points forward.
TEST(RaysAndShapes, RaysNormaliseTheirDirection) {
    const Ray ray(Vector3(1, 2, 3), Vector3(0, 0, 10));
    EXPECT_TRUE(Near(ray.direction, Vector3::Forward(), 0.0f));
    // The stored direction has length 1, so z is 3 + 2.5 = 5.5. Left at its given length of 10 it
    // would be 3 + 25 = 28.
    EXPECT_TRUE(Near(ray.GetPoint(2.5f), Vector3(1, 2, 5.5f)));
    EXPECT_TRUE(Near(Ray(Vector3::Zero(), Vector3::Zero()).direction, Vector3::Zero(), 0.0f));
    Ray r;
    EXPECT_TRUE(Near(r.direction, Vector3::Forward(), 0.0f));
    r.SetDirection(Vector3(3, 0, 4));
    EXPECT_TRUE(Near(r.direction, Vector3(0.6f, 0, 0.8f)));
}

// Raycast hands back two results: whether the plane lies ahead, and the signed distance in its out
// parameter, which is written on a miss as well.
TEST(RaysAndShapes, PlaneRaycastGivesTheSignedDistance) {
    const Plane ground(Vector3::Up(), Vector3(0, 1, 0)); // y = 1, facing up
    struct Case {
        Ray ray;
        bool hit;
        // Expected value of the out parameter, checked for the rows that miss too.
        float enter;
    };
    // The slanted ray drops 1/sqrt(2) per unit travelled, so falling 4 from y = 5 to y = 1 takes 4
    // * sqrt(2), about 5.66. Pointing up from y = 5, the plane is 4 behind, which gives -4 and no
    // hit. A start on the plane gives distance 0 and counts as a miss.
    const Case cases[] = {
        {Ray(Vector3(0, 5, 0), Vector3::Down()), true, 4.0f}, // from above
        {Ray(Vector3(0, -3, 0), Vector3::Up()), true, 4.0f},  // from below: both sides hit
        {Ray(Vector3(0, 5, 0), Vector3(0, -1, 1)), true, 4.0f * std::sqrt(2.0f)},
        {Ray(Vector3(0, 5, 0), Vector3::Up()), false, -4.0f},     // behind the origin: negative
        {Ray(Vector3(0, 5, 0), Vector3::Forward()), false, 0.0f}, // parallel: 0
        {Ray(Vector3(0, 1, 0), Vector3::Forward()), false, 0.0f}, // parallel inside the plane
        {Ray(Vector3(0, 1, 0), Vector3::Down()), false, 0.0f},    // starting on the plane
    };
    for (const Case& c : cases) {
        // 123 matches no expected distance, so a Raycast that leaves the parameter unwritten fails
        // here, on a miss as well.
        float enter = 123.0f;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.ray.ToString();
        EXPECT_NEAR(enter, c.enter, 1e-5f) << c.ray.ToString();
    }
}

TEST(RaysAndShapes, PlaneConstructionSidesAndFlipping) {
    // The distance is taken as given and is not divided by the normal's length of 5. The plane
    // holds the points where z + 2 = 0.
    const Plane p(Vector3(0, 0, 5), 2.0f); // normal normalised; z = -2
    EXPECT_TRUE(Near(p.normal, Vector3::Forward(), 0.0f));
    // z + 2 = 1 + 2 = 3, positive on the side the normal points to.
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(0, 0, 1)), 3.0f);
    EXPECT_TRUE(p.GetSide(Vector3(0, 0, 0)));
    // z = -3 gives a distance of -3 + 2 = -1, which is the back side.
    EXPECT_FALSE(p.GetSide(Vector3(0, 0, -3)));
    EXPECT_TRUE(p.SameSide(Vector3(1, 1, 1), Vector3(0, 0, 9)));
    // The point is 6 + 2 = 8 from the plane and moves back by 8 along the normal, so x and y are
    // kept.
    EXPECT_TRUE(Near(p.ClosestPointOnPlane(Vector3(4, 5, 6)), Vector3(4, 5, -2)));
    Plane flipped = p;
    // Flipping negates the normal and the distance together, so the plane stays where it is and
    // the signed distances change sign. Flip works in place, while Flipped returns a copy.
    flipped.Flip();
    EXPECT_FLOAT_EQ(flipped.GetDistanceToPoint(Vector3(0, 0, 1)), -3.0f);
    EXPECT_TRUE(Near(p.Flipped().normal, Vector3::Back(), 0.0f));
    // Three points: the normal follows Cross(b - a, c - a).
    const Plane tri(Vector3(0, 2, 0), Vector3(0, 2, 1), Vector3(1, 2, 0));
    // b - a is (0, 0, 1) and c - a is (1, 0, 0), and their cross product is (0, 1, 0). Swapping b
    // and c would turn the plane over.
    EXPECT_TRUE(Near(tri.normal, Vector3::Up()));
    EXPECT_NEAR(tri.GetDistanceToPoint(Vector3(9, 5, -9)), 3.0f, 1e-5f);
    Plane moved = tri;
    // Moving the y = 2 plane up by 1 puts it at y = 3, so a point at that height is now at
    // distance 0.
    moved.Translate(Vector3(0, 1, 0));
    EXPECT_NEAR(moved.GetDistanceToPoint(Vector3(0, 3, 0)), 0.0f, 1e-6f);
}

TEST(RaysAndShapes, BoundsSizesAndGrowth) {
    // The arguments are the centre and the full size. Half of (2, 4, 6) gives extents (1, 2, 3),
    // hence a minimum of 1 - 1, 1 - 2, 1 - 3 = (0, -1, -2).
    Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
    EXPECT_TRUE(Near(b.extents, Vector3(1, 2, 3), 0.0f));
    EXPECT_TRUE(Near(b.Min(), Vector3(0, -1, -2), 0.0f));
    EXPECT_TRUE(Near(b.Max(), Vector3(2, 3, 4), 0.0f));
    EXPECT_TRUE(Near(b.Size(), Vector3(2, 4, 6), 0.0f));
    // The point already lies within the box in y and z, so growth is limited to the x maximum,
    // from 2 to 5.
    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_TRUE(Near(b.Min(), Vector3(0, -1, -2)));
    EXPECT_TRUE(Near(b.Max(), Vector3(5, 3, 4)));
    // This box spans (-1, -11, -1) to (1, -9, 1). The minimum is taken per axis, so x and y come
    // from it and z = -2 stays from the old box.
    b.Encapsulate(Bounds(Vector3(0, -10, 0), Vector3(2, 2, 2)));
    EXPECT_TRUE(Near(b.Min(), Vector3(-1, -11, -2)));
    b.SetMinMax(Vector3(0, 0, 0), Vector3(2, 2, 2));
    // The amount is added to the full size and split over both sides: 2 + 1 = 3, so the minimum
    // moves by half a unit.
    b.Expand(1.0f);
    EXPECT_TRUE(Near(b.Min(), Vector3(-0.5f, -0.5f, -0.5f)));
    b.Expand(Vector3(1, 0, 0));
    EXPECT_TRUE(Near(b.Size(), Vector3(4, 3, 3)));
}

TEST(RaysAndShapes, BoundsContainAndIntersectIncludingTheSurface) {
    const Bounds box(Vector3::Zero(), Vector3(2, 2, 2));
    EXPECT_TRUE(box.Contains(Vector3(1, 1, 1))); // a corner
    EXPECT_TRUE(box.Contains(Vector3(0, -1, 0)));
    EXPECT_FALSE(box.Contains(Vector3(0, 1.001f, 0)));
    // The second box starts at x = 1, exactly where the first one ends. Centred at 2.1 it starts
    // at 1.1 and leaves a gap.
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2)))); // touching faces
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
    // The point is clamped per axis to -1..1: 5 becomes 1, 0.5 stays and -7 becomes -1. A point
    // inside comes back unchanged.
    EXPECT_TRUE(Near(box.ClosestPoint(Vector3(5, 0.5f, -7)), Vector3(1, 0.5f, -1), 0.0f));
    EXPECT_TRUE(Near(box.ClosestPoint(Vector3(0.2f, 0.3f, 0.4f)), Vector3(0.2f, 0.3f, 0.4f), 0.0f));
    // The distance is measured from the surface: 4 - 1 = 3 in x and 5 - 1 = 4 in y. Inside the box
    // it is 0.
    EXPECT_FLOAT_EQ(box.SqrDistance(Vector3(4, 5, 0)), 9.0f + 16.0f);
    EXPECT_EQ(box.SqrDistance(Vector3(0.5f, 0, 0)), 0.0f);
}

TEST(RaysAndShapes, BoundsRayTests) {
    const Bounds box(Vector3(0, 0, 10), Vector3(2, 2, 2)); // z from 9 to 11
    struct Case {
        Ray ray;
        bool hit;
        // Expected distance to the entry point; a miss and a start inside the box both give 0.
        float distance;
    };
    // The first diagonal ray follows z = x + 10 and reaches x = -1 and z = 9 together, after 4
    // units on both axes, so it enters at an edge after 4 * sqrt(2). The second follows z = x + 5:
    // while x is within -1..1, z is within 4..6, short of the box.
    const Case cases[] = {
        {Ray(Vector3::Zero(), Vector3::Forward()), true, 9.0f},
        {Ray(Vector3(0, 0, 20), Vector3::Back()), true, 9.0f},
        {Ray(Vector3(0, 0, 10), Vector3::Forward()), true, 0.0f}, // from inside
        {Ray(Vector3::Zero(), Vector3::Back()), false, 0.0f},     // box behind
        {Ray(Vector3(0, 5, 0), Vector3::Forward()), false, 0.0f}, // parallel, outside the slab
        {Ray(Vector3(0, 1, 0), Vector3::Forward()), true, 9.0f},  // parallel along a face
        {Ray(Vector3(-5, 0, 5), Vector3(1, 0, 1)), true, 4.0f * std::sqrt(2.0f)},
        {Ray(Vector3(-5, 0, 0), Vector3(1, 0, 1)), false, 0.0f},
    };
    for (const Case& c : cases) {
        // Starting at -1 proves that a miss writes 0 rather than leaving the parameter alone.
        float distance = -1.0f;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit) << c.ray.ToString();
        EXPECT_NEAR(distance, c.distance, 1e-5f) << c.ray.ToString();
        // The overload without a distance must give the same answer.
        EXPECT_EQ(box.IntersectRay(c.ray), c.hit);
    }
}

TEST(RaysAndShapes, RectanglesIncludeTheirEdges) {
    // The arguments are x, y, width and height, so the maximum corner is (10 + 30, 20 + 40) = (40,
    // 60).
    const Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.XMax(), 40.0f);
    EXPECT_EQ(r.YMax(), 60.0f);
    EXPECT_TRUE(r.Center() == Vector2(25, 40));
    EXPECT_TRUE(r.Size() == Vector2(30, 40));
    EXPECT_TRUE(r.Min() == Vector2(10, 20));
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The maximum corner (40, 60) counts as inside, just like the minimum corner.
    const Case cases[] = {{{10, 20}, true}, {{40, 60}, true},     {{40, 20}, true},
                          {{25, 40}, true}, {{9.99f, 30}, false}, {{25, 60.01f}, false}};
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.ToString();
    EXPECT_FALSE(Rect(0, 0, -5, 5).Contains(Vector2(-1, 1))); // negative sizes contain nothing
    // Overlap needs shared area: touching edges do not count.
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 10, 10)));
    // This rectangle begins at x = 40, where r ends. The one before it shares the 1 by 1 square
    // from (39, 59) to (40, 60).
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 10, 10)));
    // MinMaxRect takes two corners, so the size is 4 - 1 = 3 by 8 - 2 = 6.
    EXPECT_TRUE(Rect::MinMaxRect(1, 2, 4, 8) == Rect(1, 2, 3, 6));
}

// The checks build on one another: a setter acts on the rectangle the previous one left, so their
// order matters.
TEST(RaysAndShapes, RectangleEdgeSettersKeepTheOppositeEdge) {
    Rect r(0, 0, 10, 10);
    // The right edge stays at 10, so the width shrinks to 10 - 4 = 6.
    r.SetXMin(4);
    EXPECT_TRUE(r == Rect(4, 0, 6, 10));
    r.SetYMax(3);
    EXPECT_TRUE(r == Rect(4, 0, 6, 3));
    // Setting the centre moves the rectangle without resizing it: x = 0 - 6 / 2 = -3 and y = 0 - 3
    // / 2 = -1.5.
    r.SetCenter(Vector2(0, 0));
    EXPECT_TRUE(r == Rect(-3, -1.5f, 6, 3));
    EXPECT_TRUE(r.NormalizedToPoint(Vector2(0.5f, 1)) == Vector2(0, 1.5f));
    // x = 3 is the right edge and gives 1, while y = -10 lies below the rectangle and is clamped
    // to 0.
    EXPECT_TRUE(r.PointToNormalized(Vector2(3, -10)) == Vector2(1, 0));
    // A rectangle without size gives 0 on both axes instead of dividing by zero.
    EXPECT_TRUE(Rect(0, 0, 0, 0).PointToNormalized(Vector2(3, 3)) == Vector2(0, 0));
}
