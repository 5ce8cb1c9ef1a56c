#pragma once
/// How each kind of serialized field reads from content JSON and copies between objects.
/// Kinds: bool, integers, float, text, vectors, quaternion (Euler degrees in content), colour, enumerations (name or
/// number), layer masks, curves, `Ref`s to objects or components (object paths inside one file), assets and templates
/// (resource paths), lists, registered plain records and listener lists.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace engine {

class GameObject;
class Component;

/// State while reading one content file: where errors point, and object references resolved once the file's whole
/// tree exists.
struct ReadContext {
    std::string file;   // content file being read (for messages)
    std::string where;  // object path and component of the value being read
    struct Deferred {
        std::string path;     // object path from the file's top level
        std::string kind;     // "GameObject", "Transform" or a component type name
        std::string where;
        std::function<bool(Object*)> assign;  // false: wrong kind
    };
    std::vector<Deferred> deferred;
    /// Reads assets and templates (set by the content loader; null when only checking).
    std::function<std::shared_ptr<Object>(std::string_view path, const std::type_info& kind)> loadAsset;
};

/// State while copying a tree: maps every original object and component to its copy.
struct CopyContext {
    std::unordered_map<const Object*, Object*> map;
    template <class T>
    T* Remap(T* original) const {
        if (!original) return nullptr;
        auto it = map.find(original);
        return it == map.end() ? original : static_cast<T*>(it->second);
    }
};

/// An enumeration's content names. Specialise (or use SCOPESHOT_ENUM) for enumerations used in fields.
template <class E>
struct EnumNames {
    static const std::vector<std::pair<const char*, E>>& Table() {
        static const std::vector<std::pair<const char*, E>> none;
        return none;
    }
};

/// A 32-bit layer mask (bit n = layer n). Content: a number, or a list of layer names.
struct LayerMask {
    std::uint32_t value = 0;
    LayerMask() = default;
    LayerMask(std::uint32_t v) : value(v) {}
    operator std::uint32_t() const { return value; }
};

/// A plain record whose fields are registered (`SCOPESHOT_RECORD_TYPE(R)` in its header, `SCOPESHOT_RECORD(R)`
/// with its fields in its .cpp).
template <class R>
struct IsRecord : std::false_type {};
template <class R>
struct RecordFields {
    static std::vector<FieldInfo>& List() {
        static std::vector<FieldInfo> fields;
        return fields;
    }
};

namespace detail {
std::string JsonText(const nlohmann::json& v);
/// Resolves a layer name through the project's layer table (-1 unknown).
int LayerFromName(std::string_view name);
/// True for asset kinds (`Ref<T>` of anything that is not a scene object or component).
bool IsSceneKind(const std::type_info& kind);
bool ReadColorText(std::string_view text, Color& out);
} // namespace detail

template <class F, class Enable = void>
struct Codec;

template <>
struct Codec<bool> {
    static bool Read(bool& f, const nlohmann::json& v, ReadContext&, std::string& err) {
        if (v.is_boolean()) { f = v.get<bool>(); return true; }
        if (v.is_number_integer()) { f = v.get<int>() != 0; return true; }
        err = "expected a boolean, got " + detail::JsonText(v);
        return false;
    }
    static void Copy(const bool& s, bool& d, CopyContext&) { d = s; }
};

template <class I>
struct Codec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static bool Read(I& f, const nlohmann::json& v, ReadContext&, std::string& err) {
        if (v.is_number_integer()) { f = static_cast<I>(v.get<std::int64_t>()); return true; }
        // A whole float ("3.0") reads as an integer; one beyond 64 bits is refused before any conversion, which
        // would be undefined for it.
        if (v.is_number_float()) {
            const double d = v.get<double>();
            if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 &&
                d == static_cast<double>(static_cast<std::int64_t>(d))) {
                f = static_cast<I>(static_cast<std::int64_t>(d));
                return true;
            }
        }
        err = "expected an integer, got " + detail::JsonText(v);
        return false;
    }
    static void Copy(const I& s, I& d, CopyContext&) { d = s; }
};

template <class F>
struct Codec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static bool Read(F& f, const nlohmann::json& v, ReadContext&, std::string& err) {
        if (v.is_number()) { f = static_cast<F>(v.get<double>()); return true; }
        if (v.is_string()) {
            const auto s = v.get<std::string>();
            if (s == "Infinity") { f = std::numeric_limits<F>::infinity(); return true; }
            if (s == "-Infinity") { f = -std::numeric_limits<F>::infinity(); return true; }
        }
        err = "expected a number, got " + detail::JsonText(v);
        return false;
    }
    static void Copy(const F& s, F& d, CopyContext&) { d = s; }
};

template <>
struct Codec<std::string> {
    static bool Read(std::string& f, const nlohmann::json& v, ReadContext&, std::string& err) {
        if (v.is_string()) { f = v.get<std::string>(); return true; }
        err = "expected a text, got " + detail::JsonText(v);
        return false;
    }
    static void Copy(const std::string& s, std::string& d, CopyContext&) { d = s; }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(E& f, const nlohmann::json& v, ReadContext&, std::string& err) {
        if (v.is_number_integer()) { f = static_cast<E>(v.get<int>()); return true; }
        if (v.is_string()) {
            const auto s = v.get<std::string>();
            for (const auto& [name, value] : EnumNames<E>::Table())
                if (s == name) { f = value; return true; }
            err = "unknown enumeration value \"" + s + "\"";
            return false;
        }
        err = "expected an enumeration name or number, got " + detail::JsonText(v);
        return false;
    }
    static void Copy(const E& s, E& d, CopyContext&) { d = s; }
};

namespace detail {
template <std::size_t N>
bool ReadFloats(const nlohmann::json& v, float* out, std::string& err, std::size_t minimum = N) {
    if (!v.is_array() || v.size() < minimum || v.size() > N) {
        err = "expected an array of " + std::to_string(N) + " numbers, got " + JsonText(v);
        return false;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) { err = "expected numbers, got " + JsonText(v); return false; }
        out[i] = v[i].get<float>();
    }
    return true;
}
} // namespace detail

template <>
struct Codec<Vector2> {
    static bool Read(Vector2& f, const nlohmann::json& v, ReadContext&, std::string& err) {
        float a[2];
        if (!detail::ReadFloats<2>(v, a, err)) return false;
        f = Vector2(a[0], a[1]);
        return true;
    }
    static void Copy(const Vector2& s, Vector2& d, CopyContext&) { d = s; }
};
template <>
struct Codec<Vector3> {
    static bool Read(Vector3& f, const nlohmann::json& v, ReadContext&, std::string& err) {
        float a[3] = {0, 0, 0};
        if (!detail::ReadFloats<3>(v, a, err, 2)) return false;
        f = Vector3(a[0], a[1], a[2]);
        return true;
    }
    static void Copy(const Vector3& s, Vector3& d, CopyContext&) { d = s; }
};
template <>
struct Codec<Vector4> {
    static bool Read(Vector4& f, const nlohmann::json& v, ReadContext&, std::string& err) {
        float a[4] = {0, 0, 0, 0};
        if (!detail::ReadFloats<4>(v, a, err)) return false;
        f = Vector4(a[0], a[1], a[2], a[3]);
        return true;
    }
    static void Copy(const Vector4& s, Vector4& d, CopyContext&) { d = s; }
};
template <>
struct Codec<Quaternion> {
    /// Three numbers are Euler degrees (Z, then X, then Y); four are the raw quaternion.
    static bool Read(Quaternion& f, const nlohmann::json& v, ReadContext&, std::string& err) {
        float a[4] = {0, 0, 0, 0};
        if (!detail::ReadFloats<4>(v, a, err, 3)) return false;
        f = v.size() == 3 ? Quaternion::Euler(a[0], a[1], a[2]) : Quaternion(a[0], a[1], a[2], a[3]).Normalized();
        return true;
    }
    static void Copy(const Quaternion& s, Quaternion& d, CopyContext&) { d = s; }
};
template <>
struct Codec<Color> {
    /// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
    static bool Read(Color& f, const nlohmann::json& v, ReadContext&, std::string& err) {
        if (v.is_string()) {
            if (detail::ReadColorText(v.get<std::string>(), f)) return true;
            err = "expected a colour, got " + detail::JsonText(v);
            return false;
        }
        float a[4] = {0, 0, 0, 1};
        if (!detail::ReadFloats<4>(v, a, err, 3)) return false;
        f = Color(a[0], a[1], a[2], a[3]);
        return true;
    }
    static void Copy(const Color& s, Color& d, CopyContext&) { d = s; }
};
template <>
struct Codec<LayerMask> {
    static bool Read(LayerMask& f, const nlohmann::json& v, ReadContext&, std::string& err) {
        if (v.is_number_integer()) { f.value = static_cast<std::uint32_t>(v.get<std::int64_t>()); return true; }
        if (v.is_array()) {
            std::uint32_t mask = 0;
            for (const auto& e : v) {
                const int layer = e.is_string() ? detail::LayerFromName(e.get<std::string>()) : -1;
                if (layer < 0) { err = "unknown layer " + detail::JsonText(e); return false; }
                mask |= 1u << layer;
            }
            f.value = mask;
            return true;
        }
        err = "expected a layer mask (number or list of layer names), got " + detail::JsonText(v);
        return false;
    }
    static void Copy(const LayerMask& s, LayerMask& d, CopyContext&) { d = s; }
};
template <>
struct Codec<Curve> {
    static bool Read(Curve& f, const nlohmann::json& v, ReadContext&, std::string& err) {
        if (!v.is_object() || !v.contains("keys") || !v["keys"].is_array()) {
            err = "expected a curve {\"keys\": [[t, v, in, out], ...]}";
            return false;
        }
        Curve curve;
        for (const auto& k : v["keys"]) {
            float a[4] = {0, 0, 0, 0};
            if (!detail::ReadFloats<4>(k, a, err, 2)) return false;
            curve.AddKey(Curve::Keyframe{a[0], a[1], a[2], a[3]});
        }
        f = curve;
        return true;
    }
    static void Copy(const Curve& s, Curve& d, CopyContext&) { d = s; }
};

template <class T>
struct Codec<std::vector<T>> {
    static bool Read(std::vector<T>& f, const nlohmann::json& v, ReadContext& ctx, std::string& err) {
        if (!v.is_array()) { err = "expected a list, got " + detail::JsonText(v); return false; }
        f.clear();
        f.resize(v.size());
        const std::string where = ctx.where;
        for (std::size_t i = 0; i < v.size(); ++i) {
            ctx.where = where + "[" + std::to_string(i) + "]";
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                if (!Codec<bool>::Read(b, v[i], ctx, err)) return false;
                f[i] = b;
            } else {
                if (!Codec<T>::Read(f[i], v[i], ctx, err)) return false;
            }
        }
        ctx.where = where;
        return true;
    }
    static void Copy(const std::vector<T>& s, std::vector<T>& d, CopyContext& ctx) {
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) d[i] = s[i];
            else Codec<T>::Copy(s[i], d[i], ctx);
        }
    }
};

/// References. A scene kind (`GameObject`, `Transform`, any component) reads {"ref": "A/B", "type": kind} and
/// resolves once the file's tree exists; an asset or template reads a resource path ("Sounds/shot" or
/// {"asset": path}). Copies point into the copied tree where the target was inside it.
template <class T>
struct Codec<Ref<T>> {
    static bool Read(Ref<T>& f, const nlohmann::json& v, ReadContext& ctx, std::string& err) {
        if (v.is_null()) { f = nullptr; return true; }
        // A scene-object field given a resource path (text or {"asset": path}) names an object template.
        const bool templatePath =
            std::is_same_v<T, GameObject> && (v.is_string() || (v.is_object() && v.contains("asset")));
        if (detail::IsSceneKind(typeid(T)) && !templatePath) {
            if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
                err = "expected an object reference {\"ref\": path}, got " + detail::JsonText(v);
                return false;
            }
            ReadContext::Deferred d;
            d.path = v["ref"].get<std::string>();
            d.kind = v.contains("type") && v["type"].is_string() ? v["type"].get<std::string>() : std::string();
            d.where = ctx.where;
            Ref<T>* slot = &f;
            d.assign = [slot](Object* o) {
                if (!o) { *slot = nullptr; return true; }
                T* t = dynamic_cast<T*>(o);
                if (!t) return false;
                *slot = t;
                return true;
            };
            ctx.deferred.push_back(std::move(d));
            return true;
        }
        std::string path;
        if (v.is_string()) path = v.get<std::string>();
        else if (v.is_object() && v.contains("asset") && v["asset"].is_string()) path = v["asset"].get<std::string>();
        else { err = "expected a resource path, got " + detail::JsonText(v); return false; }
        if (!ctx.loadAsset) return true;
        auto asset = ctx.loadAsset(path, typeid(T));
        T* t = asset ? dynamic_cast<T*>(asset.get()) : nullptr;
        if (!t) { err = "no resource \"" + path + "\" of the kind this field takes"; return false; }
        f = t;
        return true;
    }
    static void Copy(const Ref<T>& s, Ref<T>& d, CopyContext& ctx) { d = ctx.Remap(s.Get()); }
};

/// Registered plain records.
template <class R>
struct Codec<R, std::enable_if_t<IsRecord<R>::value>> {
    static bool Read(R& f, const nlohmann::json& v, ReadContext& ctx, std::string& err);
    static void Copy(const R& s, R& d, CopyContext& ctx);
};

template <class Owner, class F>
FieldInfo MakeField(std::string_view name, F Owner::*member);

} // namespace engine

#include "engine/core/FieldInfoImpl.h"
