/*
 * Builds short descriptions of the machine from system text files, with fallbacks when they are
 * missing. Each path goes through `SystemPath`, so one root prefix redirects all of these reads.
 * `OperatingSystem` gathers the raw distribution name and kernel release and leaves trimming,
 * defaults and formatting to `OperatingSystemText`, which touches no files. Nothing is cached, so
 * each call reads again.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <optional>

#include "engine/platform/Files.h"

namespace engine::platform {

namespace {

// Prepended to absolute paths, so it is kept without a trailing slash; empty means the real
// system.
std::string g_root;

std::string SystemPath(const char* path) { return g_root + path; }

// The result is a view into `text`, whose storage must outlive it.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The value of NAME= in os-release's shell-like syntax: bare, or in single or double quotes with backslash escapes.
std::string OsReleaseName(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // A last line without a newline leaves `text` empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.substr(0, 5) != "NAME=") continue;
        std::string_view value = line.substr(5);
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            const bool doubleQuoted = value.front() == '"';
            value = value.substr(1, value.size() - 2);
            std::string name;
            for (std::size_t i = 0; i < value.size(); ++i) {
                // Skips the backslash so that the next character is taken literally. A backslash
                // at the very end stays, and inside single quotes backslashes are ordinary
                // characters.
                if (doubleQuoted && value[i] == '\\' && i + 1 < value.size()) ++i;
                name += value[i];
            }
            return name;
        }
        return std::string(value);
    }
    return {};
}

std::string KernelRelease() {
    if (const std::optional<std::string> release = Files::ReadAllText(SystemPath("/proc/sys/kernel/osrelease")))
        return std::string(Trimmed(*release));
    // Under a test root the running kernel must not leak into the result, so a missing file gives
    // an empty release.
    if (!g_root.empty()) return {};
    utsname names{};
    return uname(&names) == 0 ? names.release : "";
}

} // namespace

std::string Device::Model() {
    const std::optional<std::string> product = Files::ReadAllText(SystemPath("/sys/class/dmi/id/product_name"));
    // `name` points into `product`, which therefore has to live until the return.
    const std::string_view name = product ? Trimmed(*product) : std::string_view();
    return name.empty() ? "Linux PC" : std::string(name);
}

std::string Device::OperatingSystem() {
    std::optional<std::string> osRelease = Files::ReadAllText(SystemPath("/etc/os-release"));
    // Tried only when the first file cannot be read, not when that file merely lacks a NAME.
    if (!osRelease) osRelease = Files::ReadAllText(SystemPath("/usr/lib/os-release"));
    return OperatingSystemText(osRelease ? OsReleaseName(*osRelease) : std::string(), KernelRelease());
}

std::string Device::OperatingSystemText(std::string_view osName, std::string_view kernelRelease) {
    const std::string_view name = Trimmed(osName).empty() ? std::string_view("Linux") : Trimmed(osName);
    // The numeric head of the release ("6.1.0" of "6.1.0-18-amd64"); the rest is the distribution's build tag.
    std::string_view version = Trimmed(kernelRelease);
    const std::size_t numeric = version.find_first_not_of("0123456789.");
    // A release that starts with another character is kept whole; cutting at 0 would leave
    // nothing.
    if (numeric != 0 && numeric != std::string_view::npos) version = version.substr(0, numeric);
    while (version.size() > 1 && version.back() == '.') version.remove_suffix(1);

    std::string text = std::string(name) + ", Linux";
    if (!version.empty()) text += " " + std::string(version);
    // Runs on the finished text, so dashes from the name and from the version are both replaced.
    for (char& c : text)
        if (c == '-') c = ' ';
    return text;
}

void Device::SetSystemRoot(std::string_view root) {
    g_root = std::string(root);
    while (!g_root.empty() && g_root.back() == '/') g_root.pop_back();
}

} // namespace engine::platform
