#include "engine/core/Preferences.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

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
    // A durable write happened since the last end-of-frame flush: the frame has spent its one write.
    bool wroteThisFrame = false;
    // The file at the path could not be read and not be moved aside either: it is never written over.
    bool keepOffFile = false;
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

// Appends `text` as a JSON string; bytes that are not UTF-8 become U+FFFD.
void AppendQuoted(std::string& out, const std::string& text) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The file's text, laid out as the JSON writer's two-space indentation lays it out. Written by hand, one pass over the
// sorted entries, so that the time grows with the number of entries and not with its square.
std::string Serialize(const Entries& entries) {
    std::string out;
    out.reserve(64 + entries.size() * 48);
    out += "{\n  \"format\": \"";
    out += kFormat;
    out += "\",\n  \"version\": ";
    out += std::to_string(kVersion);
    out += ",\n  \"entries\": {";
    bool first = true;
    for (const auto& [key, value] : entries) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        AppendQuoted(out, key);
        out += ": {\n      ";
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            out += "\"int\": ";
            out += std::to_string(*i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            out += "\"float\": ";
            out += nlohmann::json(ShortFormOf(*f)).dump();
        } else {
            out += "\"string\": ";
            AppendQuoted(out, std::get<std::string>(value));
        }
        out += "\n    }";
    }
    out += entries.empty() ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

// Reads the file as a stream of parser events straight into the entries, without building a document first: one pass,
// and no memory beyond the entries themselves. Every fault is collected rather than thrown, so the reason reported is
// the same whatever order the members come in: a syntax error first, then the outer members, then the first bad entry.
class FileReader final : public nlohmann::json::json_sax_t {
public:
    Entries entries;

    // "" when the text is a sound preference file.
    std::string Reason() const {
        if (!m_syntaxError.empty()) return m_syntaxError;
        if (!m_rootIsObject || !m_formatOk) return "not a preference file";
        if (!m_versionOk) return "unsupported version";
        if (!m_hasEntries) return "no entries";
        return m_entryError;
    }

    bool null() override { return Value(Kind::Other); }
    bool boolean(bool) override { return Value(Kind::Other); }
    bool number_integer(number_integer_t v) override {
        m_integer = v;
        return Value(Kind::Integer);
    }
    bool number_unsigned(number_unsigned_t v) override {
        m_integer = v > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())
                        ? std::numeric_limits<std::int64_t>::max()
                        : static_cast<std::int64_t>(v);
        return Value(Kind::Integer);
    }
    bool number_float(number_float_t v, const string_t&) override {
        m_float = v;
        return Value(Kind::Float);
    }
    bool string(string_t& v) override {
        m_text = std::move(v);
        return Value(Kind::Text);
    }
    bool binary(binary_t&) override { return Value(Kind::Other); }
    bool start_object(std::size_t) override {
        m_open.push_back(Open(Kind::Object));
        return true;
    }
    bool key(string_t& name) override {
        m_key = std::move(name);
        return true;
    }
    bool end_object() override {
        const Scope closed = m_open.back();
        m_open.pop_back();
        if (closed == Scope::Entry) {
            if (m_members != 1) EntryFault("is not one typed value");
            else if (m_value) entries.insert_or_assign(entries.end(), std::move(m_entryKey), std::move(*m_value));
        }
        return true;
    }
    bool start_array(std::size_t) override {
        m_open.push_back(Open(Kind::Array));
        return true;
    }
    bool end_array() override {
        m_open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // 406 is a number beyond the double range, which the parser reports as an error of its own kind.
        m_syntaxError = error.id == 406 ? "a number out of range" : "not readable as JSON";
        return false;
    }

private:
    enum class Kind { Integer, Float, Text, Object, Array, Other };
    // What an open object or array is to the file: the outer object, the entry list, one entry, or anything else.
    enum class Scope { Root, Entries, Entry, Ignored };

    bool Value(Kind kind) {
        Open(kind);
        return true;
    }

    // Takes one value (a scalar, or the start of an object or array) where it stands; the scope a container opens.
    Scope Open(Kind kind) {
        if (m_open.empty()) {
            m_rootIsObject = kind == Kind::Object;
            return m_rootIsObject ? Scope::Root : Scope::Ignored;
        }
        switch (m_open.back()) {
        case Scope::Root:
            if (m_key == "format") {
                m_formatOk = kind == Kind::Text && m_text == kFormat;
            } else if (m_key == "version") {
                m_versionOk = kind == Kind::Integer && m_integer == kVersion;
            } else if (m_key == "entries") {
                // A repeated member replaces the earlier one, as it would in a parsed document.
                m_hasEntries = kind == Kind::Object;
                entries.clear();
                m_entryError.clear();
                if (m_hasEntries) return Scope::Entries;
            }
            return Scope::Ignored;
        case Scope::Entries:
            m_entryKey = m_key;
            m_members = 0;
            m_value.reset();
            if (kind == Kind::Object) return Scope::Entry;
            EntryFault("is not one typed value");
            return Scope::Ignored;
        case Scope::Entry:
            ++m_members;
            TakeTyped(kind);
            return Scope::Ignored;
        case Scope::Ignored:
            return Scope::Ignored;
        }
        return Scope::Ignored;
    }

    void TakeTyped(Kind kind) {
        const std::string& type = m_key;
        if (type == "int") {
            if (kind != Kind::Integer) return EntryFault("is not an integer");
            if (m_integer < std::numeric_limits<std::int32_t>::min() ||
                m_integer > std::numeric_limits<std::int32_t>::max())
                return EntryFault("is outside the 32-bit range");
            m_value = static_cast<std::int32_t>(m_integer);
        } else if (type == "float") {
            const double number = kind == Kind::Float     ? m_float
                                  : kind == Kind::Integer ? static_cast<double>(m_integer)
                                                          : NAN;
            const float f = static_cast<float>(number);
            if (!std::isfinite(f)) return EntryFault("is not a float in range");
            m_value = f;
        } else if (type == "string") {
            if (kind != Kind::Text) return EntryFault("is not a text");
            m_value = std::move(m_text);
        } else {
            EntryFault("has the unknown kind \"" + type + "\"");
        }
    }

    void EntryFault(const std::string& what) {
        m_value.reset();
        if (m_entryError.empty()) m_entryError = "entry \"" + m_entryKey + "\" " + what;
    }

    std::vector<Scope> m_open;
    std::string m_key;
    bool m_rootIsObject = false;
    bool m_formatOk = false;
    bool m_versionOk = false;
    bool m_hasEntries = false;
    std::string m_syntaxError;
    std::string m_entryError;
    std::string m_entryKey;
    int m_members = 0;
    std::optional<Entry> m_value;
    std::int64_t m_integer = 0;
    double m_float = 0.0;
    std::string m_text;
};

// The entries of a sound file, or nullopt with the reason in `reason`.
std::optional<Entries> Parse(const std::string& text, std::string& reason) {
    // The parser stops at a NUL byte as at the end of the text, so whatever follows one would pass unseen.
    if (text.find('\0') != std::string::npos) {
        reason = "it holds a NUL byte";
        return std::nullopt;
    }
    try {
        FileReader reader;
        nlohmann::json::sax_parse(text, &reader);
        reason = reader.Reason();
        if (!reason.empty()) return std::nullopt;
        return std::move(reader.entries);
    } catch (...) {
        // Nothing the parser throws may stop the game: any failure reads as a damaged file.
        reason = "not readable as JSON";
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

// Renames the damaged (or unreadable) file to the first free damaged-copy name; that name, or "" when it could not be
// moved. A rename needs no read permission, so even a file of another user can usually be kept aside this way.
std::string MoveAside(const std::string& path) {
    const std::string stamp = TimestampText();
    const std::string prefix = path + ".damaged-" + (stamp.empty() ? "" : stamp + "-");
    for (int n = 1; n <= 100000; ++n) {
        const std::string candidate = prefix + std::to_string(n);
        if (Files::Exists(candidate)) continue;
        std::string error;
        if (!Files::Rename(path, candidate, error)) return "";
        const std::size_t slash = candidate.find_last_of('/');
        return slash == std::string::npos ? candidate : candidate.substr(slash + 1);
    }
    return "";
}

bool Write() {
    Store& s = State();
    s.changedSinceAttempt = false;
    // Said once at start; writing would destroy a file that may hold progress the store could not read.
    if (s.keepOffFile) return false;
    s.wroteThisFrame = true;
    const std::string text = Serialize(s.entries);
    if (!Files::WriteAllText(FileIn(s.folder, kFileName), text)) {
        if (!s.failureLogged)
            Log::Warning("preferences not saved to " + FileIn(s.folder, kFileName) +
                         "; they are kept in memory and saved at the next opportunity");
        s.failureLogged = true;
        return false;
    }
    // The last good copy is not refreshed here: the rename already replaces the file whole, so a flush never leaves a
    // damaged one, and the copy is taken once a session from the file read at start.
    s.dirty = false;
    s.failureLogged = false;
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

void Preferences::Save() {
    Store& s = State();
    if (!s.open || !s.dirty) return;
    // One durable write a frame: a second save waits for the end of the next frame.
    if (s.wroteThisFrame) {
        s.changedSinceAttempt = true;
        return;
    }
    Write();
}

void Preferences::Open(const std::string& folder) {
    std::function<std::string()> source = std::move(State().timestampSource);
    State() = Store{};
    Store& s = State();
    s.timestampSource = std::move(source);
    s.open = true;
    s.folder = folder;

    const std::string path = FileIn(folder, kFileName);
    const std::string lastGoodPath = FileIn(folder, kLastGoodName);
    // Writes cut short by a kill leave their temporary files; nothing else would ever remove them.
    Files::RemoveStaleTemporaries(path);
    Files::RemoveStaleTemporaries(lastGoodPath);
    if (!Files::Exists(path)) return;

    std::string readError;
    const std::optional<std::string> text = Files::ReadAllTextQuietly(path, readError);
    std::string reason = "could not be read (" + readError + ")";
    if (text) {
        if (std::optional<Entries> entries = Parse(*text, reason)) {
            s.entries = std::move(*entries);
            // The session's copy for recovery. Not synced: losing it to a power cut loses nothing the file itself,
            // written durably, does not still hold.
            if (Files::ReadAllTextQuietly(lastGoodPath, readError) != text) Files::ReplaceAllText(lastGoodPath, *text);
            return;
        }
    }

    // Damaged or unreadable, the file is renamed aside rather than written over: an unreadable one may be sound.
    const std::string keptAs = MoveAside(path);
    std::string lastGoodReason;
    std::optional<Entries> fallback;
    if (const std::optional<std::string> lastGood = Files::ReadAllTextQuietly(lastGoodPath, readError)) {
        fallback = Parse(*lastGood, lastGoodReason);
    }
    std::string line = "preferences file " + path + " " + (text ? "is damaged (" + reason + ")" : reason);
    if (!keptAs.empty()) line += "; kept as " + keptAs;
    else line += "; it could not be moved aside and is left in place, not written over: changes are not saved";
    line += fallback ? "; using the last good copy" : "; starting with no preferences";
    Log::Warning(line);
    if (fallback) s.entries = std::move(*fallback);
    if (keptAs.empty()) {
        s.keepOffFile = true;
        return;
    }
    // The next flush point writes a sound file in its place.
    MarkChanged();
}

bool Preferences::FlushIfChanged() {
    Store& s = State();
    if (!s.open) return false;
    // The frame's one durable write went to a save or a pause: this frame's changes go out at the end of the next.
    const bool spent = s.wroteThisFrame;
    s.wroteThisFrame = false;
    if (spent || !s.changedSinceAttempt) return !s.dirty;
    const bool written = Write();
    s.wroteThisFrame = false;
    return written;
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

std::string Preferences::FileText() { return Serialize(State().entries); }

bool Preferences::LoadFromText(const std::string& text, std::string& reason) {
    // The file's bytes as they are on disk: a leading byte-order mark is dropped as the file reader drops it.
    const bool mark = text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0;
    std::optional<Entries> entries = Parse(mark ? text.substr(3) : text, reason);
    if (!entries) return false;
    State().entries = std::move(*entries);
    MarkChanged();
    return true;
}

void Preferences::SetTimestampSource(std::function<std::string()> source) {
    State().timestampSource = std::move(source);
}

} // namespace engine
