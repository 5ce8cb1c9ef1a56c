/*
 * Stores mesh geometry, reads it from JSON and serves it by resource path. The kind registered at
 * start-up answers a path with a shared primitive or with a content file parsed by FromJson, which
 * fills a new mesh through the public setters. Positions must go in before triangles, because
 * indices are checked against the vertex count at that moment. Each change to the geometry raises
 * the version counter kept beside the GPU slot.
 */
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Files.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RuntimeAssets.h"

namespace engine::render {

namespace {
// A new primitive type must be added here to be reachable by path, and also needs a PrimitiveName
// case and room in the array inside Primitive.
constexpr PrimitiveType kAllPrimitives[] = {PrimitiveType::Cube,     PrimitiveType::Sphere, PrimitiveType::Capsule,
                                            PrimitiveType::Cylinder, PrimitiveType::Plane,  PrimitiveType::Quad};

// Initialising this constant runs the registration during static initialisation; its value is not
// used, hence the attribute.
[[maybe_unused]] const bool g_kindRegistered = [] {
    Resources::RegisterKind<Mesh>([](std::string_view path) -> std::shared_ptr<Object> {
        constexpr std::string_view prefix = "Primitives/";
        // An unmatched name such as "Primitives/Foo" falls through and is tried as a content file.
        if (path.substr(0, prefix.size()) == prefix) {
            for (PrimitiveType t : kAllPrimitives)
                if (path.substr(prefix.size()) == Mesh::PrimitiveName(t))
                    return Mesh::Primitive(t)->shared_from_this();
        }
        const std::string file = Resources::ContentFolder() + "/" + std::string(path) + ".json";
        const auto text = platform::Files::ReadAllText(file);
        if (!text) return nullptr;
        nlohmann::json json;
        std::string error;
        if (!ParseJsonAsset(file, *text, json)) return nullptr;
        // An object without "vertices" gives null with nothing logged here, while a failure inside
        // FromJson is logged with the file name.
        if (!json.is_object() || !json.contains("vertices")) return nullptr;
        auto mesh = ReadJsonSafely(error, [&] { return Mesh::FromJson(json, error); });
        if (!mesh) {
            Log::Error(file + ": " + error);
            return nullptr;
        }
        // The mesh is named after the last path segment: "Props/Rock" gives "Rock", and a path
        // without a slash is used whole.
        const auto slash = path.rfind('/');
        mesh->SetName(slash == std::string_view::npos ? path : path.substr(slash + 1));
        return mesh;
    });
    return true;
}();

// Appends the list under `key` to `out` as N-component values. A missing key counts as success and
// leaves `out` untouched, which makes these lists optional; on failure `out` may already hold the
// earlier entries.
template <class T, std::size_t N>
bool ReadList(const nlohmann::json& d, const char* key, std::vector<T>& out, std::string& error) {
    if (!d.contains(key)) return true;
    const auto& list = d[key];
    if (!list.is_array()) {
        error = std::string("\"") + key + "\" must be a list";
        return false;
    }
    for (const auto& item : list) {
        // Entries need exactly N numbers, except that four-component ones may have three.
        if (!item.is_array() || item.size() < (N == 4 ? 3 : N) || item.size() > N) {
            error = std::string("bad entry in \"") + key + "\": " + item.dump();
            return false;
        }
        // The last default is the alpha of a three-number colour: [1, 0, 0] becomes (1, 0, 0, 1).
        float a[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < item.size(); ++i) {
            if (!item[i].is_number()) {
                error = std::string("bad entry in \"") + key + "\": " + item.dump();
                return false;
            }
            a[i] = item[i].get<float>();
        }
        if constexpr (N == 2) out.emplace_back(a[0], a[1]);
        else if constexpr (N == 3) out.emplace_back(a[0], a[1], a[2]);
        else out.emplace_back(a[0], a[1], a[2], a[3]);
    }
    return true;
}

// Accepts whole triangles whose indices all lie in 0..vertexCount-1. With 4 vertices, {0, 1, 2}
// passes, {0, 1, 4} fails on the 4, and {0, 1} fails on its length. An empty list passes.
bool CheckTriangles(const std::vector<int>& triangles, int vertexCount, std::string& error) {
    if (triangles.size() % 3 != 0) {
        error = std::to_string(triangles.size()) + " indices is not a whole number of triangles";
        return false;
    }
    for (int i : triangles)
        if (i < 0 || i >= vertexCount) {
            error = "index " + std::to_string(i) + " outside the " + std::to_string(vertexCount) + " vertices";
            return false;
        }
    return true;
}

bool ReadIndices(const nlohmann::json& list, std::vector<int>& out, std::string& error) {
    if (!list.is_array()) {
        error = "triangles must be a list of indices";
        return false;
    }
    for (const auto& i : list) {
        // Fractional numbers are refused too, so 1.0 written in the JSON is an error and not index
        // 1.
        if (!i.is_number_integer()) {
            error = "bad triangle index " + i.dump();
            return false;
        }
        out.push_back(i.get<int>());
    }
    return true;
}
} // namespace

// Starts with one empty sub-mesh, so SetTriangles with its default index works on a new mesh.
Mesh::Mesh() : m_subMeshes(1) {}
Mesh::~Mesh() { ReleaseGpuSlot(m_gpu); }

Mesh* Mesh::Create(std::string_view name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(name);
    return RuntimeAssets::Adopt(std::move(mesh));
}

const char* Mesh::PrimitiveName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
    }
    return "Cube";
}

// Builds each primitive on first request and hands out the same object afterwards. The static
// array keeps ownership, and its slots are indexed by the enum's value, so the enum order and the
// array size belong together.
Mesh* Mesh::Primitive(PrimitiveType type) {
    static std::shared_ptr<Mesh> meshes[6];
    auto& slot = meshes[static_cast<int>(type)];
    if (!slot) {
        slot = std::make_shared<Mesh>();
        PrimitiveMeshes::Build(type, *slot);
        slot->SetName(PrimitiveName(type));
    }
    return slot.get();
}

// Unknown keys are rejected first, so a misspelt "normal" is reported instead of being ignored.
// Any failure returns null and drops the partly filled mesh.
std::shared_ptr<Mesh> Mesh::FromJson(const nlohmann::json& d, std::string& error) {
    if (!d.is_object()) {
        error = "a mesh is an object";
        return nullptr;
    }
    for (auto it = d.begin(); it != d.end(); ++it) {
        static const char* known[] = {"vertices", "normals", "colors", "uv", "triangles", "submeshes", "name"};
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) {
            error = "unknown mesh key \"" + it.key() + "\"";
            return nullptr;
        }
    }
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices, normals;
    std::vector<engine::Color> colors;
    std::vector<Vector2> uv;
    if (!ReadList<Vector3, 3>(d, "vertices", vertices, error) || !ReadList<Vector3, 3>(d, "normals", normals, error) ||
        !ReadList<engine::Color, 4>(d, "colors", colors, error) || !ReadList<Vector2, 2>(d, "uv", uv, error))
        return nullptr;
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetUv(std::move(uv));
    std::vector<std::vector<int>> subMeshes;
    // When both keys are present "submeshes" wins and "triangles" is not read.
    if (d.contains("submeshes")) {
        if (!d["submeshes"].is_array()) {
            error = "\"submeshes\" must be a list of index lists";
            return nullptr;
        }
        for (const auto& list : d["submeshes"]) {
            subMeshes.emplace_back();
            if (!ReadIndices(list, subMeshes.back(), error)) return nullptr;
        }
    } else if (d.contains("triangles")) {
        subMeshes.emplace_back();
        if (!ReadIndices(d["triangles"], subMeshes.back(), error)) return nullptr;
    }
    // Without any list the mesh still gets one empty sub-mesh, keeping the minimum of one.
    if (subMeshes.empty()) subMeshes.emplace_back();
    // The count must be set before the lists, since SetTriangles refuses an index beyond it.
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t i = 0; i < subMeshes.size(); ++i) {
        // Checking here passes the reason back through `error`; SetTriangles repeats the check but
        // would only log it.
        if (!CheckTriangles(subMeshes[i], mesh->VertexCount(), error)) return nullptr;
        mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
    }
    // Needs the triangles in place, as the normals are summed from them.
    if (mesh->Normals().empty()) mesh->RecalculateNormals();
    return mesh;
}

// Existing triangles are not rechecked against the new positions; the caller must keep every index
// within the new count.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    m_vertices = std::move(vertices);
    RecalculateBounds();
    Touch();
}
void Mesh::SetNormals(std::vector<Vector3> normals) {
    m_normals = std::move(normals);
    Touch();
}
void Mesh::SetColors(std::vector<engine::Color> colors) {
    m_colors = std::move(colors);
    Touch();
}
void Mesh::SetUv(std::vector<Vector2> uv) {
    m_uv = std::move(uv);
    Touch();
}

// Counts below 1 are raised to 1, so 0 leaves the first sub-mesh with its triangles.
void Mesh::SetSubMeshCount(int count) {
    m_subMeshes.resize(static_cast<std::size_t>(count < 1 ? 1 : count));
    Touch();
}

// Returns a reference, to a shared empty list for a bad index, so the call needs no copy. A
// reference to a real list is invalidated by changing the sub-mesh count.
const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= SubMeshCount()) return none;
    return m_subMeshes[static_cast<std::size_t>(subMesh)];
}

std::vector<int> Mesh::Triangles() const {
    std::vector<int> all;
    for (const auto& s : m_subMeshes) all.insert(all.end(), s.begin(), s.end());
    return all;
}

// Both checks run before anything is stored, so a refused call leaves the old triangles and the
// version as they were.
bool Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error("Mesh::SetTriangles: no sub-mesh " + std::to_string(subMesh) + " in " + Name());
        return false;
    }
    if (std::string error; !CheckTriangles(triangles, VertexCount(), error)) {
        Log::Error("Mesh::SetTriangles: " + error + " (" + Name() + ")");
        return false;
    }
    m_subMeshes[static_cast<std::size_t>(subMesh)] = std::move(triangles);
    RecalculateBounds();
    Touch();
    return true;
}

// Sums the unnormalised cross product of each triangle into its three corners. That product's
// length is twice the triangle's area, so larger faces weigh more. For a = (0, 0, 0), b = (0, 1,
// 0), c = (1, 0, 0) it is (0, 0, -1), facing -Z. Indices are used unchecked and must fit the
// vertices.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(m_vertices.size(), Vector3::Zero());
    for (const auto& tris : m_subMeshes)
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            const auto a = static_cast<std::size_t>(tris[t]), b = static_cast<std::size_t>(tris[t + 1]),
                       c = static_cast<std::size_t>(tris[t + 2]);
            // Clockwise front faces in a left-handed space: (b - a) x (c - a) points out of the front.
            const Vector3 n = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    for (auto& n : normals) n = n.Normalized();
    m_normals = std::move(normals);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = engine::Bounds();
        return;
    }
    // Starting from the first vertex and not from zero keeps the origin out of the box: x values 2
    // and 5 give 2..5, not 0..5.
    Vector3 lo = m_vertices[0], hi = m_vertices[0];
    for (const auto& v : m_vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    m_bounds.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_colors.clear();
    m_uv.clear();
    m_subMeshes.assign(1, {});
    m_bounds = engine::Bounds();
    Touch();
}

// Adds up the sizes of the lists before the wanted one. With lists of 6, 3 and 9 indices, sub-mesh
// 2 gives first 9 and count 9. An index that matches none gives count 0, with `first` at the
// total.
void Mesh::SubMeshRange(int subMesh, int& first, int& count) const {
    first = 0;
    count = 0;
    for (int i = 0; i < SubMeshCount(); ++i) {
        const int n = static_cast<int>(m_subMeshes[static_cast<std::size_t>(i)].size());
        if (i == subMesh) {
            count = n;
            return;
        }
        first += n;
    }
}

} // namespace engine::render
