/*
 * Generates the geometry of the built-in shapes, centred on the origin, and puts it into a Mesh.
 * Build picks a shape function, which fills a Builder with vertices and triangles, and Into hands
 * the lists over. The shape functions need not care about winding: Triangle derives it from the
 * normals, which therefore have to point outwards and be added before the triangles that use them.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <cmath>

#include "engine/core/math/MathUtil.h"

namespace engine::render {

namespace {
// The three vertex lists grow together in Add, so one index stands for the same corner in each of
// them.
struct Builder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    }
    /// Appends the triangle, swapping its last two corners when it would face inwards (against the normals).
    void Triangle(int a, int b, int c) {
        const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b), ic = static_cast<std::size_t>(c);
        const Vector3 face = Vector3::Cross(vertices[ib] - vertices[ia], vertices[ic] - vertices[ia]);
        const Vector3 outward = normals[ia] + normals[ib] + normals[ic];
        if (face.SqrMagnitude() < 1e-12f) return;  // degenerate (a pole): drawing it adds nothing
        // The cross product must point the way the normals do. For the Quad shape's first triangle
        // it is (0, 0, -1), equal to the normal, so the order stays.
        if (Vector3::Dot(face, outward) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // The corners must follow each other round the outline, since the split runs from `a` to `c`.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the lists out, so a Builder serves for one mesh.
    void Into(Mesh& mesh) {
        mesh.Clear();
        mesh.SetVertices(std::move(vertices));
        mesh.SetNormals(std::move(normals));
        mesh.SetUv(std::move(uv));
        mesh.SetTriangles(std::move(triangles), 0);
    }
};

/// One flat square face: centre, normal, and the two half-size axes along u and v.
void Face(Builder& b, const Vector3& centre, const Vector3& normal, const Vector3& u, const Vector3& v) {
    // Each face gets four vertices of its own, because neighbours at an edge differ in normal; a
    // cube thus has 24 vertices and 12 triangles.
    const int p0 = b.Add(centre - u - v, normal, {0, 0});
    const int p1 = b.Add(centre - u + v, normal, {0, 1});
    const int p2 = b.Add(centre + u + v, normal, {1, 1});
    const int p3 = b.Add(centre + u - v, normal, {1, 0});
    b.Quad(p0, p1, p2, p3);
}

void Cube(Builder& b) {
    const Vector3 X(0.5f, 0, 0), Y(0, 0.5f, 0), Z(0, 0, 0.5f);
    // In all six rows the cross product of u and v points against the normal, which keeps the
    // texture from being mirrored on some faces. Keep this when changing an axis.
    Face(b, -Z, {0, 0, -1}, X, Y);
    Face(b, Z, {0, 0, 1}, -X, Y);
    Face(b, X, {1, 0, 0}, Z, Y);
    Face(b, -X, {-1, 0, 0}, -Z, Y);
    Face(b, Y, {0, 1, 0}, X, Z);
    Face(b, -Y, {0, -1, 0}, X, -Z);
}

/// A sphere of `radius` split at the equator: the upper half moves up by `stretch`, the lower half down (a
/// capsule's caps; 0 gives a sphere).
void RoundBody(Builder& b, float radius, float stretch) {
    constexpr int stacks = 16, slices = 24;
    const int first = static_cast<int>(b.vertices.size());
    // Counts the rings really emitted: 17 for a sphere, 18 for a capsule with its doubled equator.
    int rings = 0;
    for (int i = 0; i <= stacks; ++i) {
        const float theta = Math::Pi * static_cast<float>(i) / stacks;  // 0 at the bottom pole
        const float y = -std::cos(theta), ring = std::sin(theta);
        // A capsule's equator is emitted twice, lower copy first: the band between them is the straight part.
        std::vector<float> offsets;
        if (stretch != 0 && i * 2 == stacks) offsets = {-stretch, stretch};
        else offsets = {stretch == 0 ? 0.0f : (i * 2 < stacks ? -stretch : stretch)};
        for (float offset : offsets) {
            // The last vertex repeats the first position with a u of 1 instead of 0; sharing one
            // vertex would squeeze the whole texture backwards into the last slice.
            for (int j = 0; j <= slices; ++j) {
                const float phi = 2 * Math::Pi * static_cast<float>(j) / slices;
                const Vector3 n(ring * std::cos(phi), y, ring * std::sin(phi));
                b.Add(n * radius + Vector3(0, offset, 0), n,
                      {static_cast<float>(j) / slices, static_cast<float>(i) / stacks});
            }
            ++rings;
        }
    }
    for (int i = 0; i + 1 < rings; ++i)
        for (int j = 0; j < slices; ++j) {
            // A ring holds slices + 1 vertices, so that is the step from `a` to `c` right above
            // it. At the poles one ring shrinks to a point, and Triangle drops the empty half of
            // each quad.
            const int a = first + i * (slices + 1) + j;
            const int c = first + (i + 1) * (slices + 1) + j;
            b.Quad(a, c, c + 1, a + 1);
        }
}

void Cylinder(Builder& b) {
    constexpr int slices = 24;
    const float r = 0.5f, h = 1.0f;
    const int side = static_cast<int>(b.vertices.size());
    for (int j = 0; j <= slices; ++j) {
        const float phi = 2 * Math::Pi * static_cast<float>(j) / slices;
        const Vector3 n(std::cos(phi), 0, std::sin(phi));
        // Bottom and top vertices alternate, so slice `j` begins at side + 2 * j and the next pair
        // is two further on.
        b.Add(n * r + Vector3(0, -h, 0), n, {static_cast<float>(j) / slices, 0});
        b.Add(n * r + Vector3(0, h, 0), n, {static_cast<float>(j) / slices, 1});
    }
    for (int j = 0; j < slices; ++j) {
        const int a = side + j * 2;
        b.Quad(a, a + 1, a + 3, a + 2);
    }
    for (float sign : {-1.0f, 1.0f}) {
        const Vector3 n(0, sign, 0);
        // The caps repeat the rim positions, as their normals point along Y while the side's point
        // outwards.
        const int centre = b.Add({0, sign * h, 0}, n, {0.5f, 0.5f});
        const int ring = static_cast<int>(b.vertices.size());
        for (int j = 0; j <= slices; ++j) {
            const float phi = 2 * Math::Pi * static_cast<float>(j) / slices;
            const float c = std::cos(phi), s = std::sin(phi);
            b.Add({c * r, sign * h, s * r}, n, {0.5f + c * 0.5f, 0.5f + s * 0.5f});
        }
        // The same fan order serves both caps; Triangle turns it round for the one where it would
        // face inwards.
        for (int j = 0; j < slices; ++j) b.Triangle(centre, ring + j, ring + j + 1);
    }
}

void Plane(Builder& b) {
    constexpr int cells = 10;
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i)
            b.Add({-5.0f + static_cast<float>(i), 0, -5.0f + static_cast<float>(j)}, {0, 1, 0},
                  {static_cast<float>(i) / cells, static_cast<float>(j) / cells});
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            // Rows hold 11 vertices: the cell at i = 2, j = 3 starts at 35 and uses 46, 47 and 36
            // for its other corners.
            const int a = j * (cells + 1) + i;
            b.Quad(a, a + cells + 1, a + cells + 2, a + 1);
        }
}
} // namespace

void PrimitiveMeshes::Build(PrimitiveType type, Mesh& mesh) {
    Builder b;
    switch (type) {
    case PrimitiveType::Cube: Cube(b); break;
    case PrimitiveType::Sphere: RoundBody(b, 0.5f, 0.0f); break;
    // The caps of radius 0.5 move 0.5 up and down, which gives a height of 2, the same as the
    // cylinder's.
    case PrimitiveType::Capsule: RoundBody(b, 0.5f, 0.5f); break;
    case PrimitiveType::Cylinder: Cylinder(b); break;
    case PrimitiveType::Plane: Plane(b); break;
    // One-sided: its single face looks along negative Z.
    case PrimitiveType::Quad: Face(b, {0, 0, 0}, {0, 0, -1}, {0.5f, 0, 0}, {0, 0.5f, 0}); break;
    }
    // Replaces what the mesh held before; a type without a case above leaves it with no geometry.
    b.Into(mesh);
}

} // namespace engine::render
