#include "engine/platform/WebRequest.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"

namespace engine::platform {

namespace {

// Requests in flight, in the order they were sent; they complete in that order.
std::vector<std::shared_ptr<WebRequest>>& Pending() {
    static std::vector<std::shared_ptr<WebRequest>> pending;
    return pending;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// True when `url` begins with a scheme ("letter *(letter / digit / + - .) :"); a path such as "a/b:c" has none
// because the '/' comes first.
bool HasScheme(std::string_view url) {
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 1; i < url.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (c == ':') return true;
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// File addresses escape spaces and other bytes as %XX; a '%' not followed by two hex digits is kept as it is.
std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

enum class Target { LocalFile, Network };

// Decides what an address names: a local file (with its path) or anything else, which is never fetched.
Target Classify(const std::string& url, std::string& path) {
    if (!HasScheme(url)) {
        path = url;
        return Target::LocalFile;
    }
    if (!StartsWithNoCase(url, "file:")) return Target::Network;
    std::string_view rest = std::string_view(url).substr(5);
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        // "file:///p" and "file://localhost/p" are this machine; a file address naming another host would need the
        // network to reach it.
        const std::size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !(host.size() == 9 && StartsWithNoCase(host, "localhost"))) return Target::Network;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    // The query and fragment are not part of the file's name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    path = PercentDecode(rest);
    return Target::LocalFile;
}

// Completes the requests of earlier frames once per frame, after the routines phase.
class WebRequestSystem : public engine::EngineSystem {
public:
    void EngineWork() override { WebRequest::CompleteDue(); }
    void Reset() override { WebRequest::ResetPending(); }
};

WebRequestSystem g_system;
const engine::Engine::SystemRegistration g_registration(&g_system, 45);

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

std::shared_ptr<AsyncOperation> WebRequest::Send() {
    if (m_operation) {
        Log::Warning("web request sent twice: " + m_url);
        return m_operation;
    }
    m_operation = std::make_shared<AsyncOperation>();
    m_sentFrame = Time::FrameCount();
    Pending().push_back(shared_from_this());
    return m_operation;
}

std::string WebRequest::Text() const {
    std::string_view text(reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size());
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return std::string(text);
}

void WebRequest::Dispose() {
    m_disposed = true;
    m_bytes.clear();
    m_bytes.shrink_to_fit();
}

void WebRequest::Fail(std::string error) {
    m_outcome = Outcome::ConnectionError;
    m_error = std::move(error);
    m_bytes.clear();
}

void WebRequest::Complete() {
    std::string path;
    if (m_disposed) {
        Fail("request disposed");
    } else if (Classify(m_url, path) == Target::Network) {
        Fail("web requests are not available");
    } else if (path.empty() || path.find('\0') != std::string::npos || !Files::Exists(path)) {
        Fail("file not found");
    } else if (auto bytes = Files::ReadAllBytes(path)) {
        m_bytes = std::move(*bytes);
        m_outcome = Outcome::Success;
        m_error.clear();
    } else {
        Fail("file could not be read");
    }
    if (m_outcome != Outcome::Success) Log::Info("web request " + m_url + ": " + m_error);
    m_operation->MarkDone();
}

void WebRequest::CompleteDue() {
    const int frame = Time::FrameCount();
    // Requests sent while completing (by a completion hook) wait for a later frame.
    std::vector<std::shared_ptr<WebRequest>> due;
    std::vector<std::shared_ptr<WebRequest>> later;
    for (auto& request : Pending()) (request->m_sentFrame < frame ? due : later).push_back(std::move(request));
    Pending() = std::move(later);
    for (auto& request : due) request->Complete();
}

void WebRequest::ResetPending() { Pending().clear(); }

std::size_t WebRequest::PendingCount() { return Pending().size(); }

} // namespace engine::platform
