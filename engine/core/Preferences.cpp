#include "engine/core/Preferences.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

using platform::Files;

using Entry = std::variant<std::int32_t, float, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

constexpr const char* kFormat = "scopeshot-prefs";
constexpr int kVersion = 1;
constexpr const char* kFileName = "prefs.json";
constexpr const char* kLastGoodName = "prefs.last-good.json";

struct Store {
    bool open = false;
    std::string folder;
    Entries entries;
    // Entries differ from the file.
    bool dirty = false;
    // An entry changed after the last write attempt; the end-of-frame flush writes only then.
    bool changedSinceAttempt = false;
    bool failureLogged = false;
    std::function<std::string()> timestampSource;
};

Store& State() {
    static Store store;
    return store;
}

std::string FileIn(const std::string& folder, const char* name) { return folder + "/" + name; }

void MarkChanged() {
    State().dirty = true;
    State().changedSinceAttempt = true;
}

void Put(std::string_view key, Entry value) {
    Entries& entries = State().entries;
    const auto it = entries.find(key);
    if (it == entries.end()) {
        entries.emplace(std::string(key), std::move(value));
    } else {
        // An equal write is no change: a game that stores the same value every frame must not write every frame.
        const bool same = it->second.index() == value.index() &&
                          (std::holds_alternative<float>(value)
                               ? std::bit_cast<std::uint32_t>(std::get<float>(value)) ==
                                     std::bit_cast<std::uint32_t>(std::get<float>(it->second))
                               : it->second == value);
        if (same) return;
        it->second = std::move(value);
    }
    MarkChanged();
}

template <class T>
const T* Find(std::string_view key) {
    const Entries& entries = State().entries;
    const auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

// The shortest decimal that reads back as the same float, as the double nearest to it, so that the JSON writer
// (which prints doubles in their shortest form) prints "0.1" rather than the float's full binary expansion.
double ShortFormOf(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    const auto read = std::from_chars(text, written.ptr, shortest);
    if (written.ec != std::errc() || read.ec != std::errc() ||
        std::bit_cast<std::uint32_t>(static_cast<float>(shortest)) != std::bit_cast<std::uint32_t>(value))
        return static_cast<double>(value);
    return shortest;
}

std::string Serialize(const Entries& entries) {
    nlohmann::ordered_json root;
    root["format"] = kFormat;
    root["version"] = kVersion;
    nlohmann::ordered_json& out = root["entries"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) out[key] = {{"int", *i}};
        else if (const auto* f = std::get_if<float>(&value)) out[key] = {{"float", ShortFormOf(*f)}};
        else out[key] = {{"string", std::get<std::string>(value)}};
    }
    return root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// The entries of a sound file, or nullopt with the reason in `reason`.
std::optional<Entries> Parse(const std::string& text, std::string& reason) {
    try {
        const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
        if (root.is_discarded()) {
            reason = "not readable as JSON";
            return std::nullopt;
        }
        if (!root.is_object() || !root.contains("format") || root["format"] != kFormat) {
            reason = "not a preference file";
            return std::nullopt;
        }
        const auto version = root.find("version");
        if (version == root.end() || !version->is_number_integer() || *version != kVersion) {
            reason = "unsupported version";
            return std::nullopt;
        }
        const auto list = root.find("entries");
        if (list == root.end() || !list->is_object()) {
            reason = "no entries";
            return std::nullopt;
        }
        Entries entries;
        for (const auto& [key, item] : list->items()) {
            const std::string where = "entry \"" + key + "\"";
            if (!item.is_object() || item.size() != 1) {
                reason = where + " is not one typed value";
                return std::nullopt;
            }
            const auto only = item.begin();
            const std::string& kind = only.key();
            const nlohmann::json& value = only.value();
            if (kind == "int") {
                if (!value.is_number_integer()) {
                    reason = where + " is not an integer";
                    return std::nullopt;
                }
                const bool inRange =
                    value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                        : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                              value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
                if (!inRange) {
                    reason = where + " is outside the 32-bit range";
                    return std::nullopt;
                }
                entries.emplace(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
            } else if (kind == "float") {
                const float f = value.is_number() ? static_cast<float>(value.get<double>()) : NAN;
                if (!std::isfinite(f)) {
                    reason = where + " is not a float in range";
                    return std::nullopt;
                }
                entries.emplace(key, f);
            } else if (kind == "string") {
                if (!value.is_string()) {
                    reason = where + " is not a text";
                    return std::nullopt;
                }
                entries.emplace(key, value.get<std::string>());
            } else {
                reason = where + " has the unknown kind \"" + kind + "\"";
                return std::nullopt;
            }
        }
        return entries;
    } catch (const std::exception& e) {
        reason = e.what();
        return std::nullopt;
    }
}

std::string TimestampText() {
    const Store& s = State();
    if (!s.timestampSource) return "";
    std::string text = s.timestampSource();
    for (char& c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        if (!plain) c = '-';
    }
    return text;
}

// Renames the damaged file to the first free damaged-copy name; that name, or "" when it could not be moved.
std::string MoveAside(const std::string& path) {
    const std::string stamp = TimestampText();
    const std::string prefix = path + ".damaged-" + (stamp.empty() ? "" : stamp + "-");
    for (int n = 1; n <= 100000; ++n) {
        const std::string candidate = prefix + std::to_string(n);
        if (Files::Exists(candidate)) continue;
        if (std::rename(path.c_str(), candidate.c_str()) != 0) return "";
        const std::size_t slash = candidate.find_last_of('/');
        return slash == std::string::npos ? candidate : candidate.substr(slash + 1);
    }
    return "";
}

bool Write() {
    Store& s = State();
    s.changedSinceAttempt = false;
    const std::string text = Serialize(s.entries);
    if (!Files::WriteAllText(FileIn(s.folder, kFileName), text)) {
        if (!s.failureLogged)
            Log::Warning("preferences not saved to " + FileIn(s.folder, kFileName) +
                         "; they are kept in memory and saved at the next opportunity");
        s.failureLogged = true;
        return false;
    }
    s.dirty = false;
    s.failureLogged = false;
    Files::WriteAllText(FileIn(s.folder, kLastGoodName), text);
    return true;
}

} // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const auto* v = Find<std::int32_t>(key);
    return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const auto* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, static_cast<std::int32_t>(value)); }

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("preference \"" + std::string(key) + "\" not set: " + (std::isnan(value) ? "NaN" : "an infinity") +
                     " cannot be stored");
        return;
    }
    Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return State().entries.find(key) != State().entries.end(); }

void Preferences::DeleteKey(std::string_view key) {
    Entries& entries = State().entries;
    const auto it = entries.find(key);
    if (it == entries.end()) return;
    entries.erase(it);
    MarkChanged();
}

void Preferences::DeleteAll() {
    if (State().entries.empty()) return;
    State().entries.clear();
    MarkChanged();
}

void Preferences::Save() { Flush(); }

void Preferences::Open(const std::string& folder) {
    std::function<std::string()> source = std::move(State().timestampSource);
    State() = Store{};
    Store& s = State();
    s.timestampSource = std::move(source);
    s.open = true;
    s.folder = folder;

    const std::string path = FileIn(folder, kFileName);
    const std::string lastGoodPath = FileIn(folder, kLastGoodName);
    if (!Files::Exists(path)) return;

    std::string reason = "could not be read";
    const std::optional<std::string> text = Files::ReadAllText(path);
    if (text) {
        if (std::optional<Entries> entries = Parse(*text, reason)) {
            s.entries = std::move(*entries);
            if (Files::ReadAllText(lastGoodPath) != text) Files::WriteAllText(lastGoodPath, *text);
            return;
        }
    }

    // An unreadable file may be sound (a permission slip), so only a damaged one is moved aside.
    const std::string keptAs = text ? MoveAside(path) : "";
    std::string lastGoodReason;
    std::optional<Entries> fallback;
    if (const std::optional<std::string> lastGood = Files::ReadAllText(lastGoodPath)) {
        fallback = Parse(*lastGood, lastGoodReason);
    }
    std::string line = "preferences file " + path + " " + (text ? "is damaged (" + reason + ")" : reason);
    if (text) line += keptAs.empty() ? "; it could not be moved aside" : "; kept as " + keptAs;
    line += fallback ? "; using the last good copy" : "; starting with no preferences";
    Log::Warning(line);
    if (fallback) s.entries = std::move(*fallback);
    // The next flush point writes a sound file in its place.
    MarkChanged();
}

bool Preferences::FlushIfChanged() {
    const Store& s = State();
    if (!s.open) return false;
    if (!s.changedSinceAttempt) return !s.dirty;
    return Write();
}

bool Preferences::Flush() {
    const Store& s = State();
    if (!s.open) return false;
    if (!s.dirty) return true;
    return Write();
}

void Preferences::Close() {
    std::function<std::string()> source = std::move(State().timestampSource);
    State() = Store{};
    State().timestampSource = std::move(source);
}

bool Preferences::IsDirty() { return State().dirty; }

bool Preferences::IsOpen() { return State().open; }

std::string Preferences::FilePath() { return State().open ? FileIn(State().folder, kFileName) : ""; }

void Preferences::SetTimestampSource(std::function<std::string()> source) {
    State().timestampSource = std::move(source);
}

} // namespace engine
