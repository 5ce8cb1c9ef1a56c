/*
 * Helpers shared by the field codecs: shortened JSON for error messages, layer lookup, colour
 * parsing, and the choice between object reference and resource path.
 */
#include "engine/core/FieldCodec.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace engine::detail {

std::string JsonText(const nlohmann::json& v) {
    std::string text = v.dump();
    // 57 bytes plus the dots keep the quoted value within 60.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

int LayerFromName(std::string_view name) { return Layers::NameToLayer(name); }

bool IsSceneKind(const std::type_info& kind) {
    if (kind == typeid(GameObject) || kind == typeid(Transform) || kind == typeid(Component) || kind == typeid(Object))
        return true;
    // Any registered component type (or a component class that never registered) is a scene kind.
    if (ComponentType::FindByTypeId(kind)) return true;
    // A kind registered nowhere counts as a scene kind, so `Codec<Ref<T>>` expects {"ref": path}
    // for it.
    return !Resources::IsRegisteredKind(kind);
}

bool ReadColorText(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        // The cast matters: `tolower` is undefined for negative char values.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    // Alpha stays 1 when only six digits follow: "#FF8000" gives 1, 128/255 (about 0.502), 0, 1.
    float parts[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const int hi = hex(text[1 + i * 2]), lo = hex(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only after every digit parsed, so a failed read leaves `out` unchanged.
    out = Color(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

} // namespace engine::detail
