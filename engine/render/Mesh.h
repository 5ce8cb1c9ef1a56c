#pragma once
/// Triangle geometry: vertices with optional normals, colours and uvs, and one triangle list per sub-mesh (each
/// sub-mesh draws with the renderer's material of the same index). Front faces wind clockwise as seen from the front
/// (the engine's left-handed space). Changes reach the GPU at the next draw.
/// Loaded from `content/<path>.json` ({"vertices": [[x, y, z], ...], "normals", "colors", "uv", and "triangles":
/// [...] or "submeshes": [[...], ...]}); the paths "Primitives/Cube", "Primitives/Sphere", "Primitives/Capsule",
/// "Primitives/Cylinder", "Primitives/Plane" and "Primitives/Quad" name the built-in primitives.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/GpuSlot.h"

namespace engine::render {

/// Cube 1 x 1 x 1; sphere of radius 0.5; capsule and cylinder of radius 0.5 and height 2 along Y; plane 10 x 10
/// in XZ facing +Y; quad 1 x 1 in XY facing -Z (towards a camera looking along +Z). All centred on the origin.
enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class Mesh : public Object {
public:
    Mesh();
    ~Mesh() override;
    std::string TypeName() const override { return "Mesh"; }

    /// A new empty runtime mesh (lives until `Destroy`).
    static Mesh* Create(std::string_view name = "");
    /// The shared built-in primitive (lives for the run; do not edit it).
    static Mesh* Primitive(PrimitiveType type);
    /// The type's name ("Cube", ...).
    static const char* PrimitiveName(PrimitiveType type);
    /// Reads a mesh description; nullptr with `error` set.
    static std::shared_ptr<Mesh> FromJson(const nlohmann::json& description, std::string& error);

    /// Vertex positions in the mesh's own space.
    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    /// Replaces the positions and recomputes the bounds (triangles must still fit).
    void SetVertices(std::vector<Vector3> vertices);
    /// Number of vertices.
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }
    /// Per-vertex normals (missing ones draw as facing -Z).
    const std::vector<Vector3>& Normals() const { return m_normals; }
    /// Replaces the normals.
    void SetNormals(std::vector<Vector3> normals);
    /// Per-vertex colours (missing ones draw white).
    const std::vector<engine::Color>& Colors() const { return m_colors; }
    /// Replaces the colours.
    void SetColors(std::vector<engine::Color> colors);
    /// Per-vertex texture coordinates (missing ones are 0, 0).
    const std::vector<Vector2>& Uv() const { return m_uv; }
    /// Replaces the texture coordinates.
    void SetUv(std::vector<Vector2> uv);

    /// Number of triangle lists (at least 1).
    int SubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    /// At least 1; new sub-meshes are empty, dropped ones lose their triangles.
    void SetSubMeshCount(int count);
    /// The triangles of one sub-mesh (3 indices each); empty for a bad index.
    const std::vector<int>& GetTriangles(int subMesh = 0) const;
    /// Every sub-mesh's triangles, in order.
    std::vector<int> Triangles() const;
    /// Refused (logged) when the count is not a multiple of 3, an index is outside the vertices, or the sub-mesh
    /// index is outside 0..SubMeshCount()-1. Recomputes the bounds.
    bool SetTriangles(std::vector<int> triangles, int subMesh = 0);
    /// Smooth normals from the triangles (area-weighted, per vertex).
    void RecalculateNormals();
    /// Recomputes the box around the vertices.
    void RecalculateBounds();
    /// The box around the vertices in the mesh's own space.
    engine::Bounds Bounds() const { return m_bounds; }
    /// Drops every vertex and triangle (one empty sub-mesh).
    void Clear();

    // --- engine use only ---
    GpuSlot& Gpu() const { return m_gpu; }
    std::uint64_t Version() const { return m_version; }
    /// First index and count of each sub-mesh in `Triangles()` order.
    void SubMeshRange(int subMesh, int& first, int& count) const;

private:
    void Touch() { ++m_version; }

    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<engine::Color> m_colors;
    std::vector<Vector2> m_uv;
    std::vector<std::vector<int>> m_subMeshes;
    engine::Bounds m_bounds;
    std::uint64_t m_version = 1;
    mutable GpuSlot m_gpu;
};

} // namespace engine::render
