#include "engine/core/JsonText.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// The offset of the first bracket that opens a level past the limit, or none. Brackets inside strings do not
// count. Only asked once the parser has stopped there, so the text up to that bracket is well formed.
std::optional<std::size_t> TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// The library's document builder, keeping the place and reason of a failure instead of throwing it, and stopping
// at the first list or object past the depth limit. The depth is counted here rather than by a scan of its own so
// that a well-formed file, what every start-up reads, is walked once.
class Collector : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    Collector(json& root, std::string_view source) : json_sax_dom_parser(root, false), text(source) {}

    bool start_object(std::size_t elements) {
        return Deeper() && json_sax_dom_parser::start_object(elements);
    }
    bool start_array(std::size_t elements) {
        return Deeper() && json_sax_dom_parser::start_array(elements);
    }
    bool end_object() {
        --depth;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --depth;
        return json_sax_dom_parser::end_array();
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& lastToken, const Exception& ex) {
        failed = true;
        failedAt = TokenStart(position, lastToken);
        reason = JsonReason(ex);
        return false;
    }

    bool failed = false;
    bool tooDeep = false;
    std::size_t failedAt = 0;
    std::string reason;

private:
    // Where the faulty token starts. `end` counts the bytes read, the token's included (and one more for the end of
    // the text); the library shows the token with each control byte as "<U+00XX>", so it is matched back against
    // the text from `end` rather than subtracted.
    std::size_t TokenStart(std::size_t end, std::string_view shown) const {
        std::size_t at = std::min(end, text.size());
        std::size_t left = shown.size();
        while (left > 0 && at > 0) {
            const std::size_t width = static_cast<unsigned char>(text[at - 1]) <= 0x1F ? 8 : 1;
            if (width > left) break;
            left -= width;
            --at;
        }
        return at;
    }

    bool Deeper() {
        if (++depth <= kMaxJsonDepth) return true;
        tooDeep = true;
        return false;
    }

    std::string_view text;
    int depth = 0;
};

} // namespace

std::string TextPlace(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string JsonReason(const nlohmann::json::exception& e) {
    std::string_view what = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..." -> the part after the
    // library's own place, which is ours to give.
    if (!what.empty() && what.front() == '[') {
        if (const auto close = what.find("] "); close != std::string_view::npos) what.remove_prefix(close + 2);
    }
    if (what.starts_with("parse error")) {
        if (const auto colon = what.find(": "); colon != std::string_view::npos) what.remove_prefix(colon + 2);
    }
    // The library quotes the whole token it stopped in, which in a damaged file may be a string megabytes long.
    return Log::Printable(what, 200);
}

bool ParseJsonText(std::string_view name, std::string_view text, nlohmann::json& out, std::string& error) {
    // The parser takes a NUL byte for the end of the text, so whatever follows one would pass unseen.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        error = std::string(name) + ": malformed JSON at " + TextPlace(text, nul) + ": a NUL byte";
        return false;
    }
    json parsed;
    Collector collector(parsed, text);
    bool ok = false;
    try {
        ok = json::sax_parse(text.begin(), text.end(), &collector) && !collector.failed;
    } catch (const json::exception& e) {
        // The builder is told not to throw; this only guards against a library that does all the same.
        collector.failed = true;
        collector.reason = JsonReason(e);
    }
    if (!ok && collector.tooDeep) {
        error = std::string(name) + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        if (const auto at = TooDeepAt(text)) error += " at " + TextPlace(text, *at);
        return false;
    }
    if (!ok) {
        error = std::string(name) + ": malformed JSON";
        if (collector.failed) {
            error += " at " + TextPlace(text, collector.failedAt);
            if (!collector.reason.empty()) error += ": " + collector.reason;
        }
        return false;
    }
    out = std::move(parsed);
    return true;
}

bool ParseJsonAsset(const std::string& file, std::string_view text, nlohmann::json& out) {
    std::string error;
    if (ParseJsonText(file, text, out, error)) return true;
    static std::mutex guard;
    static std::set<std::string, std::less<>> reported;
    bool first = false;
    {
        const std::lock_guard<std::mutex> lock(guard);
        first = reported.insert(error).second;
    }
    if (first) Log::Error(error);
    return false;
}

} // namespace engine
