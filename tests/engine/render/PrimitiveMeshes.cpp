// The built-in primitives: sizes, and every triangle facing outwards (clockwise seen from outside), which is what
// back-face culling keeps.

#include <gtest/gtest.h>

#include "engine/core/math/Vector3.h"
#include "engine/render/Mesh.h"

using engine::Vector3;
using namespace engine::render;

namespace {

// The sizes are full extents, so the capsule and the cylinder are 2 high, while the plane and the
// quad must have no thickness at all along one axis.
TEST(PrimitiveMeshes, SizesMatchTheirDescription) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        const Mesh* m = Mesh::Primitive(c.type);
        const Vector3 size = m->Bounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4f) << Mesh::PrimitiveName(c.type);
        EXPECT_NEAR(size.y, c.size.y, 1e-4f) << Mesh::PrimitiveName(c.type);
        EXPECT_NEAR(size.z, c.size.z, 1e-4f) << Mesh::PrimitiveName(c.type);
        // This is a squared distance, so 1e-8 lets the centre lie up to 0.0001 from the origin,
        // the same tolerance as the sizes.
        EXPECT_NEAR(m->Bounds().center.SqrMagnitude(), 0.0f, 1e-8f) << Mesh::PrimitiveName(c.type);
        EXPECT_EQ(m->Normals().size(), m->Vertices().size());
        EXPECT_EQ(m->Uv().size(), m->Vertices().size());
    }
}

TEST(PrimitiveMeshes, EveryTriangleFacesOutwards) {
    for (PrimitiveType t : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                            PrimitiveType::Cylinder}) {
        const Mesh* m = Mesh::Primitive(t);
        const auto& v = m->Vertices();
        const auto tris = m->GetTriangles(0);
        // Without this an empty mesh would pass, since the loop below would check nothing.
        ASSERT_FALSE(tris.empty());
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vector3 a = v[static_cast<std::size_t>(tris[i])], b = v[static_cast<std::size_t>(tris[i + 1])],
                          c = v[static_cast<std::size_t>(tris[i + 2])];
            // A collapsed triangle has a zero cross product, so the strict comparison below
            // rejects it as well as one wound the wrong way.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            // These shapes are convex around the origin: the front of each face looks away from it.
            EXPECT_GT(Vector3::Dot(face, (a + b + c) / 3.0f), 0.0f) << Mesh::PrimitiveName(t) << " triangle " << i / 3;
        }
    }
    // The two flat shapes pass through the origin, where a vector from the origin to a face has no
    // component along its normal. They are compared with a fixed front direction instead.
    const Mesh* plane = Mesh::Primitive(PrimitiveType::Plane);
    const Mesh* quad = Mesh::Primitive(PrimitiveType::Quad);
    for (const auto& [mesh, front] : {std::pair{plane, Vector3(0, 1, 0)}, std::pair{quad, Vector3(0, 0, -1)}}) {
        const auto& v = mesh->Vertices();
        const auto tris = mesh->GetTriangles(0);
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vector3 face = Vector3::Cross(v[static_cast<std::size_t>(tris[i + 1])] - v[static_cast<std::size_t>(tris[i])],
                                                v[static_cast<std::size_t>(tris[i + 2])] - v[static_cast<std::size_t>(tris[i])]);
            EXPECT_GT(Vector3::Dot(face, front), 0.0f) << mesh->Name();
        }
    }
}

TEST(PrimitiveMeshes, RecalculatedNormalsFollowTheWinding) {
    Mesh* m = Mesh::Create("Triangle");
    // Cross((0,1,0), (1,0,0)) is (0,0,-1), so this order of corners must give normals along -Z;
    // swapping two indices would turn them to +Z.
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(m->SetTriangles({0, 1, 2}));
    m->RecalculateNormals();
    // Clockwise as seen from -Z: the front faces a camera looking along +Z.
    for (const Vector3& n : m->Normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
    // With three vertices the valid indices are 0 to 2, so 3 is the first one out of range.
    EXPECT_FALSE(m->SetTriangles({0, 1, 3})) << "an index outside the vertices is refused";
    EXPECT_FALSE(m->SetTriangles({0, 1})) << "a partial triangle is refused";
    // Both refused calls come after the valid list 0, 1, 2, so its three indices must still be
    // there.
    EXPECT_EQ(m->GetTriangles(0).size(), 3u) << "a refused list leaves the old one";
}

} // namespace
