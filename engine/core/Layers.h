#pragma once
/// Layer names, tags and the 32-layer collision matrix, from `content/physics.json`:
///     {"layers": {"0": "Default", "10": "Target", ...}, "tags": ["MainCamera", ...],
///      "collisions": [["Default", "Default"], ["Default", "Field"], ...]}
/// Pairs listed under "collisions" interact; all others do not. Without the file every pair interacts and only
/// the built-in layers exist.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    /// -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    /// "" for an unnamed layer.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static bool Collides(int a, int b);
    static void SetCollides(int a, int b, bool collide);
    static bool IsKnownTag(std::string_view tag);

    // --- engine use only ---
    /// Reads the file; false with a message naming the place when it is malformed. A missing file is fine.
    static bool Load(const std::string& path, std::string& error);
    static void Reset();
};

} // namespace engine
