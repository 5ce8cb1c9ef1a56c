/*
 * Collects vertices and triangle indices for one mesh and converts between that indexed form and a
 * flat triangle stream. Bad indices are refused on the way in, and vertices are only appended,
 * replaced in place or cleared together with the indices. Every stored index therefore names an
 * existing vertex, and the stream reader needs no checks.
 */
#include "engine/ui/VertexHelper.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::ui {

UIVertex VertexHelper::GetVertex(int index) const {
    if (index < 0 || index >= VertexCount()) {
        Log::Warning("VertexHelper: no vertex " + std::to_string(index) + " (count " + std::to_string(VertexCount()) +
                     ")");
        return UIVertex{};
    }
    return m_vertices[static_cast<std::size_t>(index)];
}

void VertexHelper::SetVertex(int index, const UIVertex& vertex) {
    if (index < 0 || index >= VertexCount()) {
        Log::Warning("VertexHelper: no vertex " + std::to_string(index) + " to set (count " +
                     std::to_string(VertexCount()) + ")");
        return;
    }
    m_vertices[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::AddVertex(const UIVertex& vertex) { m_vertices.push_back(vertex); }

void VertexHelper::AddVertex(const Vector3& position, const Color32& color, const Vector4& uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    m_vertices.push_back(v);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    const int n = VertexCount();
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
        Log::Warning("VertexHelper: triangle (" + std::to_string(a) + ", " + std::to_string(b) + ", " +
                     std::to_string(c) + ") names a missing vertex");
        return;
    }
    m_indices.push_back(a);
    m_indices.push_back(b);
    m_indices.push_back(c);
}

void VertexHelper::AddQuad(const std::array<UIVertex, 4>& quad) {
    // The vertices go in before the triangles, as AddTriangle refuses missing ones. With four
    // vertices present, start is 4 and the indices added are 4, 5, 6, 6, 7, 4.
    const int start = VertexCount();
    for (const UIVertex& v : quad) m_vertices.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetTriangleStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(m_indices.size());
    for (int i : m_indices) stream.push_back(m_vertices[static_cast<std::size_t>(i)]);
}

void VertexHelper::AddTriangleStream(const std::vector<UIVertex>& stream) {
    // Eight vertices give 8 - 2 = 6, two whole triangles.
    const std::size_t whole = stream.size() - stream.size() % 3;
    for (std::size_t i = 0; i < whole; ++i) {
        // Taken before the push, so it names the vertex about to be added. Corners are not shared:
        // a quad sent through a stream comes back with six vertices instead of four.
        m_indices.push_back(VertexCount());
        m_vertices.push_back(stream[i]);
    }
}

void VertexHelper::ReplaceWithTriangleStream(const std::vector<UIVertex>& stream) {
    // The stream must not be this helper's own vertex list, which is emptied here first.
    Clear();
    AddTriangleStream(stream);
}

void VertexHelper::Clear() {
    m_vertices.clear();
    m_indices.clear();
}

} // namespace engine::ui
