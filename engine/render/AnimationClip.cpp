/*
 * Builds animation clips from JSON and makes them loadable through `Resources`. A request for a
 * clip goes to `LoadFile`, which reads and parses the file and hands the object to `FromJson`;
 * that resolves each property name, has `ReadCurve` turn the key list into a `Curve`, and collects
 * the results with `AddCurve`. Failures in `FromJson` and `ReadCurve` travel up as a null or false
 * result with the reason in `error`, and `LoadFile` logs it with the file name.
 */
#include "engine/render/AnimationClip.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Files.h"

namespace engine::render {

namespace {
// The property names a clip file may use, matched exactly and with case. A `ClipProperty` without
// an entry here cannot be loaded from JSON.
constexpr std::pair<const char*, ClipProperty> kProperties[] = {
    {"localPosition.x", ClipProperty::PositionX},    {"localPosition.y", ClipProperty::PositionY},
    {"localPosition.z", ClipProperty::PositionZ},    {"localEulerAngles.x", ClipProperty::EulerX},
    {"localEulerAngles.y", ClipProperty::EulerY},    {"localEulerAngles.z", ClipProperty::EulerZ},
    {"localScale.x", ClipProperty::ScaleX},          {"localScale.y", ClipProperty::ScaleY},
    {"localScale.z", ClipProperty::ScaleZ},
};

// Its initializer runs during static initialization and does the registering; the value itself is
// not read here.
[[maybe_unused]] const bool g_kindRegistered = [] {
    Resources::RegisterKind<AnimationClip>([](std::string_view path) -> std::shared_ptr<Object> {
        return AnimationClip::LoadFile(path);
    });
    return true;
}();

// Writes `out` only on success; on failure `error` says which key was at fault.
bool ReadCurve(const nlohmann::json& keys, Curve& out, std::string& error) {
    if (!keys.is_array() || keys.empty()) {
        error = "\"keys\" must be a non-empty list of [time, value] or [time, value, in, out]";
        return false;
    }
    struct Raw {
        float k[4] = {0, 0, 0, 0};
        bool tangents = false;
    };
    // All keys are read before any frame is built, since a key's outgoing slope needs the key
    // after it.
    std::vector<Raw> raw;
    for (const auto& key : keys) {
        if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
            error = "bad key " + key.dump() + " (expected [time, value] or [time, value, in, out])";
            return false;
        }
        Raw r;
        for (std::size_t i = 0; i < key.size(); ++i) {
            if (!key[i].is_number()) {
                error = "bad key " + key.dump();
                return false;
            }
            r.k[i] = key[i].get<float>();
        }
        r.tangents = key.size() == 4;
        raw.push_back(r);
    }
    std::vector<Curve::Keyframe> frames;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        Curve::Keyframe f(raw[i].k[0], raw[i].k[1], raw[i].k[2], raw[i].k[3]);
        // Decided per key, so one curve may mix both forms. For [0, 0], [2, 4], [3, 4] the middle
        // key gets an incoming slope of 4 / 2 = 2 and an outgoing one of 0 / 1 = 0. The outer side
        // of the first and last key stays 0.
        if (!raw[i].tangents) {
            // Straight lines between keys: each tangent is the slope towards its neighbour.
            auto slope = [&](std::size_t a, std::size_t b) {
                const float dt = raw[b].k[0] - raw[a].k[0];
                // Two neighbouring keys at the same time would divide by zero; they get a flat
                // tangent instead.
                return dt != 0 ? (raw[b].k[1] - raw[a].k[1]) / dt : 0.0f;
            };
            f.inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
            f.outTangent = i + 1 < raw.size() ? slope(i, i + 1) : 0.0f;
        }
        frames.push_back(f);
    }
    out = Curve(frames);
    return true;
}
} // namespace

bool AnimationClip::PropertyFromName(std::string_view name, ClipProperty& out) {
    for (const auto& [n, p] : kProperties)
        if (name == n) {
            out = p;
            return true;
        }
    return false;
}

void AnimationClip::AddCurve(std::string_view path, ClipProperty property, const Curve& curve) {
    m_curves.push_back(ClipCurve{std::string(path), property, curve});
    // The length only grows here: curves ending at 1.5 and 0.8 give at least 1.5, in either order.
    // An empty curve is stored but leaves the length alone, and the test also keeps `back()` off
    // an empty list.
    if (!curve.IsEmpty() && curve.Keys().back().time > m_length) m_length = curve.Keys().back().time;
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFile(std::string_view path) {
    // `path` comes without an extension: "props/door" reads "props/door.json" under the content
    // folder, and "door" becomes the default name below.
    const std::string file = Resources::ContentFolder() + "/" + std::string(path) + ".json";
    const auto text = platform::Files::ReadAllText(file);
    if (!text) return nullptr;
    nlohmann::json json;
    std::string error;
    if (!ParseJsonAsset(file, *text, json)) return nullptr;
    // Returns null without a log line of its own, unlike the errors found by `FromJson`.
    if (!json.is_object() || !json.contains("curves")) return nullptr;
    const auto slash = path.rfind('/');
    auto clip = ReadJsonSafely(
        error, [&] { return FromJson(json, slash == std::string_view::npos ? path : path.substr(slash + 1), error); });
    if (!clip) Log::Error(file + ": " + error);
    return clip;
}

// Strict about its input: an unknown key, or a known one with the wrong type, fails the whole
// clip. "curves" itself is not required here; `LoadFile` checks for it.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& d, std::string_view defaultName,
                                                       std::string& error) {
    if (!d.is_object()) {
        error = "a clip is an object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(defaultName);
    // Below zero means no length was given, so a negative "length" in the data counts as absent
    // too.
    float length = -1;
    for (auto it = d.begin(); it != d.end(); ++it) {
        const std::string& key = it.key();
        const auto& v = it.value();
        if (key == "name" && v.is_string()) {
            clip->SetName(v.get<std::string>());
        } else if (key == "length" && v.is_number()) {
            length = v.get<float>();
        } else if (key == "loop" && v.is_boolean()) {
            clip->m_loop = v.get<bool>();
        } else if (key == "curves" && v.is_array()) {
            for (const auto& c : v) {
                if (!c.is_object() || !c.contains("property") || !c["property"].is_string() || !c.contains("keys")) {
                    error = "a curve needs \"property\" and \"keys\": " + c.dump();
                    return nullptr;
                }
                ClipProperty property;
                if (!PropertyFromName(c["property"].get<std::string>(), property)) {
                    error = "unknown property \"" + c["property"].get<std::string>() + "\"";
                    return nullptr;
                }
                // Stays empty when the curve names no path; a path of another type is an error.
                std::string path;
                if (c.contains("path")) {
                    if (!c["path"].is_string()) {
                        error = "a curve's \"path\" must be a text";
                        return nullptr;
                    }
                    path = c["path"].get<std::string>();
                }
                Curve curve;
                if (!ReadCurve(c["keys"], curve, error)) return nullptr;
                clip->AddCurve(path, property, curve);
            }
        } else {
            error = "unknown or malformed clip key \"" + key + "\"";
            return nullptr;
        }
    }
    // Applied after the loop because `AddCurve` raises the length from the keys, and the result
    // must not depend on the order in which "length" and "curves" are visited.
    if (length >= 0) clip->SetLength(length);
    return clip;
}

} // namespace engine::render
