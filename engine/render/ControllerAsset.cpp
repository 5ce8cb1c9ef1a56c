/*
 * Builds a controller description from JSON and refuses one with unknown keys, unresolved state or
 * parameter names, or a transition with nothing to trigger it. LoadFile and FromText parse their
 * text and hand the document to FromJson, which reads the parameters first and then passes each
 * layer to ReadLayer. The helpers share one convention: they return false with a message in
 * `error`, and some callers add a general message only while `error` is still empty, so it has to
 * arrive empty. State names become indices during reading, which fixes the order in which the
 * parts are read.
 */
#include "engine/render/ControllerAsset.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Files.h"
#include "engine/render/AnimationClip.h"

namespace engine::render {

namespace {
// The lambda is called on the spot, so the loader is registered during static initialisation; the
// bool exists only to give that call a place to run.
[[maybe_unused]] const bool g_kindRegistered = [] {
    Resources::RegisterKind<ControllerAsset>([](std::string_view path) -> std::shared_ptr<Object> {
        return ControllerAsset::LoadFile(path);
    });
    return true;
}();

// Stops at the first key outside `keys` and names it in `error`. The value must be an object,
// since `it.key()` throws on an array; callers therefore test `is_object()` first.
bool Known(const nlohmann::json& object, std::initializer_list<const char*> keys, const char* what,
           std::string& error) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool ok = false;
        for (const char* k : keys) ok = ok || it.key() == k;
        if (!ok) {
            error = std::string("unknown ") + what + " key \"" + it.key() + "\"";
            return false;
        }
    }
    return true;
}

// A missing key counts as success and leaves `out` alone, so the default of the struct survives: a
// state without "speed" keeps 1. A key that is present but not numeric, null included, fails.
bool Number(const nlohmann::json& o, const char* key, float& out, std::string& error) {
    if (!o.contains(key)) return true;
    if (!o[key].is_number()) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    out = o[key].get<float>();
    return true;
}

bool ReadParameter(const nlohmann::json& p, ControllerParameter& out, std::string& error) {
    // A non-object skips `Known`, leaving `error` empty; an unknown key has already filled it. The
    // test on the next line tells the two apart and keeps the more precise message.
    if (!p.is_object() || !Known(p, {"name", "type", "default"}, "parameter", error)) {
        if (error.empty()) error = "a parameter is an object";
        return false;
    }
    if (!p.contains("name") || !p["name"].is_string() || !p.contains("type") || !p["type"].is_string()) {
        error = "a parameter needs a \"name\" and a \"type\"";
        return false;
    }
    out.name = p["name"].get<std::string>();
    const std::string type = p["type"].get<std::string>();
    if (type == "Float") out.type = ParameterType::Float;
    else if (type == "Int") out.type = ParameterType::Int;
    else if (type == "Bool") out.type = ParameterType::Bool;
    else if (type == "Trigger") out.type = ParameterType::Trigger;
    else {
        error = "unknown parameter type \"" + type + "\"";
        return false;
    }
    // The default is checked against the type read above. An Int takes 2 but not 2.0, a Float
    // takes both, and a Trigger matches no branch, so giving it any default is an error.
    if (p.contains("default")) {
        const auto& d = p["default"];
        if (out.type == ParameterType::Bool && d.is_boolean()) out.defaultBool = d.get<bool>();
        else if (out.type == ParameterType::Float && d.is_number()) out.defaultFloat = d.get<float>();
        else if (out.type == ParameterType::Int && d.is_number_integer()) out.defaultInt = d.get<int>();
        else {
            error = "bad default for parameter \"" + out.name + "\"";
            return false;
        }
    }
    return true;
}

// Fills `out` in dependency order: states first, then the default state and the transitions, which
// look names up in `out.states`. The parameters of `asset` must be complete by now, because
// conditions are checked against them. On failure `out` is left half filled and the caller drops
// it.
bool ReadLayer(const nlohmann::json& l, const ControllerAsset& asset, ControllerLayer& out, std::string& error) {
    // "parameters" is accepted here because the single-layer form passes the whole document as the
    // layer.
    if (!Known(l, {"name", "weight", "defaultState", "states", "transitions", "parameters"}, "layer", error))
        return false;
    if (l.contains("name") && l["name"].is_string()) out.name = l["name"].get<std::string>();
    if (!Number(l, "weight", out.weight, error)) return false;
    if (!l.contains("states") || !l["states"].is_array() || l["states"].empty()) {
        error = "a layer needs a list of \"states\"";
        return false;
    }
    for (const auto& s : l["states"]) {
        if (!s.is_object() || !Known(s, {"name", "clip", "speed", "loop"}, "state", error)) {
            if (error.empty()) error = "a state is an object";
            return false;
        }
        ControllerState state;
        if (!s.contains("name") || !s["name"].is_string()) {
            error = "a state needs a \"name\"";
            return false;
        }
        state.name = s["name"].get<std::string>();
        // Unique names keep FindState unambiguous. The new state is not in the list yet, so it
        // cannot match itself.
        if (out.FindState(state.name) >= 0) {
            error = "two states are named \"" + state.name + "\"";
            return false;
        }
        if (s.contains("clip")) {
            const auto& c = s["clip"];
            if (c.is_string()) {
                auto* clip = Resources::Load<AnimationClip>(c.get<std::string>());
                if (!clip) {
                    error = "state \"" + state.name + "\": no clip \"" + c.get<std::string>() + "\"";
                    return false;
                }
                // Load gives a plain pointer; `shared_from_this` joins the existing ownership, so
                // the state keeps its clip alive. Wrapping the pointer in a new shared_ptr would
                // delete the clip twice.
                state.clip = std::static_pointer_cast<AnimationClip>(clip->shared_from_this());
            } else if (c.is_object()) {
                // An inline clip is named after its state, and its own error message gets the
                // state's name put in front.
                state.clip = AnimationClip::FromJson(c, state.name, error);
                if (!state.clip) {
                    error = "state \"" + state.name + "\": " + error;
                    return false;
                }
            } else {
                error = "state \"" + state.name + "\": \"clip\" is a path or a clip object";
                return false;
            }
            // The clip's setting comes first so that the state's own "loop", read below, can
            // override it. A state with neither a clip nor "loop" does not loop.
            state.loop = state.clip->Loop();
        }
        if (!Number(s, "speed", state.speed, error)) return false;
        if (s.contains("loop")) {
            if (!s["loop"].is_boolean()) {
                error = "\"loop\" must be true or false";
                return false;
            }
            state.loop = s["loop"].get<bool>();
        }
        out.states.push_back(std::move(state));
    }
    if (l.contains("defaultState")) {
        // The lookup result is stored inside the condition, and only for a string. Without the key
        // the index stays 0, the first state listed.
        if (!l["defaultState"].is_string() || (out.defaultState = out.FindState(l["defaultState"].get<std::string>())) < 0) {
            error = "unknown default state " + l["defaultState"].dump();
            return false;
        }
    }
    if (l.contains("transitions")) {
        if (!l["transitions"].is_array()) {
            error = "\"transitions\" must be a list";
            return false;
        }
        for (const auto& t : l["transitions"]) {
            if (!t.is_object() ||
                !Known(t, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"}, "transition",
                       error)) {
                if (error.empty()) error = "a transition is an object";
                return false;
            }
            ControllerTransition tr;
            const std::string from = t.contains("from") && t["from"].is_string() ? t["from"].get<std::string>() : "";
            const std::string to = t.contains("to") && t["to"].is_string() ? t["to"].get<std::string>() : "";
            // Both "Any" and an unknown name give -1 here, so the check below compares the text
            // again to tell them apart. "Any" is special only as a source; as a target it is
            // looked up like other names.
            tr.from = from == "Any" ? -1 : out.FindState(from);
            tr.to = out.FindState(to);
            if ((from != "Any" && tr.from < 0) || tr.to < 0) {
                error = "transition from \"" + from + "\" to \"" + to + "\" names an unknown state";
                return false;
            }
            if (t.contains("exitTime")) {
                // Presence is recorded separately because 0 is a valid exit time and could not
                // stand for "none".
                tr.hasExitTime = true;
                if (!Number(t, "exitTime", tr.exitTime, error)) return false;
            }
            if (!Number(t, "duration", tr.duration, error)) return false;
            if (t.contains("canTransitionToSelf")) tr.canTransitionToSelf = t["canTransitionToSelf"].is_boolean() && t["canTransitionToSelf"].get<bool>();
            if (t.contains("conditions")) {
                if (!t["conditions"].is_array()) {
                    error = "\"conditions\" must be a list";
                    return false;
                }
                for (const auto& c : t["conditions"]) {
                    if (!c.is_object() || !Known(c, {"parameter", "mode", "threshold"}, "condition", error) ||
                        !c.contains("parameter") || !c["parameter"].is_string()) {
                        if (error.empty()) error = "a condition needs a \"parameter\"";
                        return false;
                    }
                    TransitionCondition cond;
                    cond.parameter = c["parameter"].get<std::string>();
                    // Catches a misspelt parameter while loading, when the message can still name
                    // it.
                    if (!asset.FindParameter(cond.parameter)) {
                        error = "a condition names the unknown parameter \"" + cond.parameter + "\"";
                        return false;
                    }
                    const std::string mode = c.contains("mode") && c["mode"].is_string() ? c["mode"].get<std::string>() : "If";
                    if (mode == "If") cond.mode = ConditionMode::If;
                    else if (mode == "IfNot") cond.mode = ConditionMode::IfNot;
                    else if (mode == "Greater") cond.mode = ConditionMode::Greater;
                    else if (mode == "Less") cond.mode = ConditionMode::Less;
                    else if (mode == "Equals") cond.mode = ConditionMode::Equals;
                    else if (mode == "NotEqual") cond.mode = ConditionMode::NotEqual;
                    else {
                        error = "unknown condition mode \"" + mode + "\"";
                        return false;
                    }
                    if (!Number(c, "threshold", cond.threshold, error)) return false;
                    tr.conditions.push_back(std::move(cond));
                }
            }
            // Without a condition or an exit time there would be nothing for the transition to
            // wait for.
            if (tr.conditions.empty() && !tr.hasExitTime) {
                error = "transition from \"" + from + "\" to \"" + to + "\" has neither conditions nor an exit time";
                return false;
            }
            out.transitions.push_back(std::move(tr));
        }
    }
    return true;
}
} // namespace

// Linear search returning an index and not a pointer, so results stay valid while `states` grows.
// ReadLayer uses it on the layer it is still filling.
int ControllerLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into `m_parameters`, which only FromJson fills, so it holds for as long as the
// asset does.
const ControllerParameter* ControllerAsset::FindParameter(std::string_view name) const {
    for (const auto& p : m_parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// The asset is named after the last part of the path: "Animators/Hero" gives "Hero". A missing
// file, or JSON with neither "layers" nor "states", returns nullptr without a message here; a
// description that FromJson rejects is logged with its file name.
std::shared_ptr<ControllerAsset> ControllerAsset::LoadFile(std::string_view path) {
    const std::string file = Resources::ContentFolder() + "/" + std::string(path) + ".json";
    const auto text = platform::Files::ReadAllText(file);
    if (!text) return nullptr;
    nlohmann::json json;
    std::string error;
    if (!ParseJsonAsset(file, *text, json)) return nullptr;
    if (!json.is_object() || !(json.contains("layers") || json.contains("states"))) return nullptr;
    const auto slash = path.rfind('/');
    auto asset = ReadJsonSafely(
        error, [&] { return FromJson(json, slash == std::string_view::npos ? path : path.substr(slash + 1), error); });
    if (!asset) Log::Error(file + ": " + error);
    return asset;
}

// `name` serves twice, as the label for parse errors and as the asset's name. Nothing is logged
// here; the caller gets the message in `error`.
std::shared_ptr<ControllerAsset> ControllerAsset::FromText(std::string_view text, std::string_view name,
                                                           std::string& error) {
    nlohmann::json json;
    if (!ParseJsonText(name, text, json, error)) return nullptr;
    return ReadJsonSafely(error, [&] { return FromJson(json, name, error); });
}

std::shared_ptr<ControllerAsset> ControllerAsset::FromJson(const nlohmann::json& d, std::string_view name,
                                                           std::string& error) {
    if (!d.is_object()) {
        error = "a controller is an object";
        return nullptr;
    }
    auto asset = std::make_shared<ControllerAsset>();
    asset->SetName(name);
    // Has to come before the layers, whose conditions are checked against `m_parameters`.
    if (d.contains("parameters")) {
        if (!d["parameters"].is_array()) {
            error = "\"parameters\" must be a list";
            return nullptr;
        }
        for (const auto& p : d["parameters"]) {
            ControllerParameter parameter;
            if (!ReadParameter(p, parameter, error)) return nullptr;
            asset->m_parameters.push_back(std::move(parameter));
        }
    }
    // "layers" selects the full form, in which "states" or "transitions" beside it are unknown
    // keys. Otherwise the document itself is read as the one layer.
    if (d.contains("layers")) {
        if (!Known(d, {"parameters", "layers"}, "controller", error)) return nullptr;
        if (!d["layers"].is_array() || d["layers"].empty()) {
            error = "\"layers\" must be a non-empty list";
            return nullptr;
        }
        for (const auto& l : d["layers"]) {
            ControllerLayer layer;
            if (!l.is_object() || !ReadLayer(l, *asset, layer, error)) {
                if (error.empty()) error = "a layer is an object";
                return nullptr;
            }
            asset->m_layers.push_back(std::move(layer));
        }
    } else {
        ControllerLayer layer;
        // Set before reading, so a "name" at the top level still replaces it.
        layer.name = "Base";
        if (!ReadLayer(d, *asset, layer, error)) return nullptr;
        asset->m_layers.push_back(std::move(layer));
    }
    return asset;
}

} // namespace engine::render
