#pragma once
/// Serialized fields of interface components that must go through their setters (a rectangle re-lays itself out, a
/// graphic dirties its mesh), and fields whose content form differs from their stored type (a rectangle written as
/// [x, y, width, height]). Internal to engine/ui.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace engine::ui::detail {

/// A field read and copied through `get` / `set`, written in content as a `Stored` value.
template <class Stored, class Owner, class Get, class Set>
FieldInfo PropertyField(std::string_view name, Get get, Set set) {
    FieldInfo info;
    info.name = std::string(name);
    info.read = [set](void* owner, const nlohmann::json& v, ReadContext& ctx, std::string& err) {
        Stored value{};
        if (!Codec<Stored>::Read(value, v, ctx, err)) return false;
        set(*static_cast<Owner*>(owner), value);
        return true;
    };
    info.copy = [get, set](const void* src, void* dst, CopyContext&) {
        set(*static_cast<Owner*>(dst), get(*static_cast<const Owner*>(src)));
    };
    return info;
}

} // namespace engine::ui::detail

namespace engine::ui::detail {

/// An asset field stored as `Ref<Object>`: content gives a resource path ("Sprites/x" or {"asset": path}) of the
/// kind `kind()` names; a missing kind (the renderer is absent) refuses any value but none.
template <class Owner>
FieldInfo AssetField(std::string_view name, Ref<Object> Owner::*member, const std::type_info* (*kind)(),
                     void (*changed)(Owner&) = nullptr) {
    FieldInfo info;
    info.name = std::string(name);
    info.read = [member, kind, changed](void* owner, const nlohmann::json& v, ReadContext& ctx, std::string& err) {
        Owner& o = *static_cast<Owner*>(owner);
        if (v.is_null()) {
            o.*member = nullptr;
            if (changed) changed(o);
            return true;
        }
        std::string path;
        if (v.is_string()) path = v.get<std::string>();
        else if (v.is_object() && v.contains("asset") && v["asset"].is_string()) path = v["asset"].get<std::string>();
        else {
            err = "expected a resource path, got " + engine::detail::JsonText(v);
            return false;
        }
        const std::type_info* k = kind();
        if (!k) {
            err = "this kind of resource is not available (no renderer)";
            return false;
        }
        if (!ctx.loadAsset) return true;
        auto asset = ctx.loadAsset(path, *k);
        if (!asset) {
            err = "no resource \"" + path + "\" of the kind this field takes";
            return false;
        }
        o.*member = asset.get();
        if (changed) changed(o);
        return true;
    };
    info.copy = [member, changed](const void* src, void* dst, CopyContext&) {
        Owner& d = *static_cast<Owner*>(dst);
        d.*member = (static_cast<const Owner*>(src)->*member).Get();
        if (changed) changed(d);
    };
    return info;
}

/// A reference to a component stored as `Ref<Component>`: content gives {"ref": path, "type": kind}; `accept`
/// decides which components fit (false: "does not fit this field").
template <class Owner>
FieldInfo ComponentRefField(std::string_view name, Ref<Component> Owner::*member, bool (*accept)(Component*)) {
    FieldInfo info;
    info.name = std::string(name);
    info.read = [member, accept](void* owner, const nlohmann::json& v, ReadContext& ctx, std::string& err) {
        Owner& o = *static_cast<Owner*>(owner);
        if (v.is_null()) {
            o.*member = nullptr;
            return true;
        }
        if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
            err = "expected an object reference {\"ref\": path, \"type\": kind}, got " + engine::detail::JsonText(v);
            return false;
        }
        ReadContext::Deferred d;
        d.path = v["ref"].get<std::string>();
        d.kind = v.contains("type") && v["type"].is_string() ? v["type"].get<std::string>() : std::string();
        d.where = ctx.where;
        Ref<Component>* slot = &(o.*member);
        d.assign = [slot, accept](Object* target) {
            if (!target) {
                *slot = nullptr;
                return true;
            }
            auto* component = dynamic_cast<Component*>(target);
            if (!component || !accept(component)) return false;
            *slot = component;
            return true;
        };
        ctx.deferred.push_back(std::move(d));
        return true;
    };
    info.copy = [member](const void* src, void* dst, CopyContext& ctx) {
        static_cast<Owner*>(dst)->*member = ctx.Remap((static_cast<const Owner*>(src)->*member).Get());
    };
    return info;
}

} // namespace engine::ui::detail
