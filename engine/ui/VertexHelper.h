#pragma once
/// The mesh a graphic builds and its mesh modifiers edit: a vertex list with triangles over it. As a triangle stream
/// every triangle contributes its three vertices in order, so a quad added with AddQuad reads 0, 1, 2, 2, 3, 0.

#include <array>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine::ui {

class VertexHelper {
public:
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }
    /// Three per triangle.
    int IndexCount() const { return static_cast<int>(m_indices.size()); }

    /// Vertex `index`; out of range gives a default vertex (logged).
    UIVertex GetVertex(int index) const;
    /// Replaces vertex `index`; out of range does nothing (logged).
    void SetVertex(int index, const UIVertex& vertex);
    void AddVertex(const UIVertex& vertex);
    void AddVertex(const Vector3& position, const Color32& color, const Vector4& uv0);
    /// A triangle over existing vertices; an index out of range drops it (logged).
    void AddTriangle(int a, int b, int c);
    /// Four vertices and the triangles (0, 1, 2) and (2, 3, 0) over them.
    void AddQuad(const std::array<UIVertex, 4>& quad);

    /// The vertices of every triangle in order, three per triangle.
    void GetTriangleStream(std::vector<UIVertex>& stream) const;
    /// Appends a triangle stream (each three vertices one triangle; a trailing one or two are dropped).
    void AddTriangleStream(const std::vector<UIVertex>& stream);
    /// Clears the mesh and fills it with a triangle stream.
    void ReplaceWithTriangleStream(const std::vector<UIVertex>& stream);
    void Clear();

    const std::vector<UIVertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace engine::ui
