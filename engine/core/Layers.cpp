/*
 * Holds one process-wide table of 32 layer names, the known tags and a collision bit matrix, which
 * the lookups read and SetCollides edits. Load parses a JSON file into a fresh table, installs it,
 * then fills the matrix through NameToLayer and SetCollides. Reset puts the built-in values back.
 */
#include "engine/core/Layers.h"

#include <array>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace engine {

namespace {
// Bit b of matrix[a] says whether layers a and b interact. SetCollides writes both halves, so the
// matrix stays symmetric and Collides needs to read only one row.
struct LayerTable {
    std::array<std::string, 32> names;
    std::array<std::uint32_t, 32> matrix;
    std::set<std::string, std::less<>> tags;
    LayerTable() { Defaults(); }
    // Replaces all three members whole, so names and tags from an earlier file do not survive a
    // Reset. Slots not named here, such as 3, hold "".
    void Defaults() {
        names.fill("");
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        matrix.fill(0xFFFFFFFFu);
        tags = {"Untagged", "MainCamera", "Player", "Respawn", "Finish", "EditorOnly", "GameController"};
    }
};
LayerTable& Table() {
    static LayerTable table;
    return table;
}
} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold "", so without this test an empty name would match the first of them.
    if (name.empty()) return -1;
    const auto& t = Table();
    for (int i = 0; i < 32; ++i)
        if (t.names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    return Table().names[static_cast<std::size_t>(layer)];
}

// With the built-in names, {"Default", "UI"} gives bit 0 and bit 5, a mask of 33.
std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

bool Layers::Collides(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (Table().matrix[static_cast<std::size_t>(a)] >> b) & 1u;
}

void Layers::SetCollides(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto& m = Table().matrix;
    if (collide) {
        m[static_cast<std::size_t>(a)] |= 1u << b;
        m[static_cast<std::size_t>(b)] |= 1u << a;
    } else {
        m[static_cast<std::size_t>(a)] &= ~(1u << b);
        m[static_cast<std::size_t>(b)] &= ~(1u << a);
    }
}

bool Layers::IsKnownTag(std::string_view tag) { return Table().tags.count(tag) > 0; }

void Layers::Reset() { Table().Defaults(); }

bool Layers::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened counts as success and leaves the current table as it is.
    if (!in) return true;
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json doc;
    if (!ParseJsonText(path, buffer.str(), doc, error)) return false;
    if (!doc.is_object()) {
        error = path + ": not a valid JSON object";
        return false;
    }
    // Starts from the built-in values, so the file adds to or renames those and inherits nothing
    // from an earlier Load.
    LayerTable fresh;
    if (doc.contains("layers")) {
        const auto& layers = doc["layers"];
        if (!layers.is_object()) {
            error = path + ": \"layers\" must map layer numbers to names";
            return false;
        }
        for (auto it = layers.begin(); it != layers.end(); ++it) {
            int n = -1;
            // std::stoi throws for a key that does not start with a number or overflows an int;
            // either becomes -1, which the range test below refuses.
            try {
                n = std::stoi(it.key());
            } catch (...) {
                n = -1;
            }
            if (n < 0 || n > 31 || !it.value().is_string()) {
                error = path + ": layers/" + it.key() + ": expected a number 0-31 naming a text";
                return false;
            }
            fresh.names[static_cast<std::size_t>(n)] = it.value().get<std::string>();
        }
    }
    if (doc.contains("tags")) {
        if (!doc["tags"].is_array()) {
            error = path + ": \"tags\" must be a list of texts";
            return false;
        }
        for (const auto& t : doc["tags"])
            if (t.is_string()) fresh.tags.insert(t.get<std::string>());
    }
    // The new names must be in place before the pairs are read, because NameToLayer and
    // SetCollides work on the shared table.
    Table() = fresh;
    if (doc.contains("collisions")) {
        const auto& pairs = doc["collisions"];
        if (!pairs.is_array()) {
            error = path + ": \"collisions\" must be a list of layer-name pairs";
            return false;
        }
        // The list names the pairs that interact, so every bit is cleared first. An empty list
        // leaves no pair interacting, while a file without the member keeps the default of all
        // pairs.
        Table().matrix.fill(0);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const auto& p = pairs[i];
            if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string()) {
                error = path + ": collisions[" + std::to_string(i) + "]: expected two layer names";
                return false;
            }
            const int a = NameToLayer(p[0].get<std::string>());
            const int b = NameToLayer(p[1].get<std::string>());
            if (a < 0 || b < 0) {
                error = path + ": collisions[" + std::to_string(i) + "]: unknown layer";
                return false;
            }
            SetCollides(a, b, true);
        }
    }
    return true;
}

} // namespace engine
