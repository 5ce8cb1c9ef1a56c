// The address check of the URL opener and the path checks: any text is accepted or refused without a crash, and
// what is accepted keeps the documented promises (a plain http, https or mailto address; a path inside its folder).

#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

#include "FuzzSupport.h"
#include "engine/core/Resources.h"
#include "engine/platform/Paths.h"
#include "engine/platform/UrlOpener.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// A folder with a sub-folder, a link pointing out of it and a dangling link.
const std::string& Folder() {
    static const std::string folder = [] {
        const std::string f = fuzzsupport::ScratchFolder() + "/inside";
        std::error_code ec;
        std::filesystem::create_directories(f + "/sub", ec);
        std::filesystem::create_directory_symlink("/", f + "/out", ec);
        std::filesystem::create_symlink(f + "/../nowhere", f + "/dangling", ec);
        return f;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Init();
    const std::string_view text = fuzzsupport::Text(data, size);

    if (engine::platform::UrlOpener::Check(text).empty()) {
        FUZZ_CHECK(!text.empty() && text.size() <= engine::platform::UrlOpener::kMaxLength && text.front() != '-');
        for (const char c : text) {
            const auto b = static_cast<unsigned char>(c);
            FUZZ_CHECK(b > 0x20 && b < 0x7f);
            FUZZ_CHECK(std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos);
        }
        FUZZ_CHECK(StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://") ||
                   StartsWithNoCase(text, "mailto:"));
    }

    if (engine::Resources::IsSafePath(text)) {
        FUZZ_CHECK(!text.empty() && text.front() != '/');
        FUZZ_CHECK(text.find('\\') == std::string_view::npos && text.find('\0') == std::string_view::npos);
        FUZZ_CHECK(text != ".." && text.find("../") != 0 && text.find("/../") == std::string_view::npos &&
                   !(text.size() >= 3 && text.substr(text.size() - 3) == "/.."));
    }

    const std::string& folder = Folder();
    const std::string resolved = engine::platform::Paths::ResolveInside(folder, text);
    if (!resolved.empty()) {
        FUZZ_CHECK(resolved.rfind(folder + "/", 0) == 0);
        // Where the file system can say (a name too long for it cannot be looked at), the place is inside.
        std::error_code realError, baseError;
        const std::filesystem::path real = std::filesystem::weakly_canonical(resolved, realError);
        const std::filesystem::path base = std::filesystem::canonical(folder, baseError);
        if (!realError && !baseError) {
            const std::string r = real.string(), b = base.string() + "/";
            FUZZ_CHECK(r.rfind(b, 0) == 0);
        }
    }
    return 0;
}
