#include "engine/core/ContentCheckCache.h"

#include "engine/core/Fnv1a.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kKeptEntries = 16;

std::string& FileOverride() {
    static std::string path;
    return path;
}

// Size and modification time to the nanosecond; false when the file cannot be stat'ed.
bool AddFileStamp(Fnv1a& h, const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    h.Number(static_cast<std::int64_t>(st.st_size));
    h.Number(static_cast<std::int64_t>(st.st_mtim.tv_sec));
    h.Number(static_cast<std::int64_t>(st.st_mtim.tv_nsec));
    return true;
}

std::vector<std::string> ReadEntries(const std::string& file) {
    std::vector<std::string> entries;
    if (file.empty()) return entries;
    const auto text = platform::Files::ReadAllText(file);
    if (!text) return entries;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) entries.push_back(line);
    return entries;
}

} // namespace

std::uint64_t ContentCheckCache::Fingerprint(const std::string& contentFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(contentFolder, ec)) return 0;
    Fnv1a h;
    // The executable's own stamp: a new build may accept or refuse fields the old one did not.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !AddFileStamp(h, self.string())) return 0;
    h.Text(self.string());
    h.Text(fs::absolute(contentFolder, ec).lexically_normal().string());

    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(contentFolder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Lexically: the walk's paths all begin with the folder as given, and resolving links through every file's
        // path (as fs::relative does) cost a dozen system calls a file on each start.
        if (it->is_regular_file(ec)) files.push_back(it->path().lexically_relative(contentFolder).generic_string());
    }
    if (ec) return 0;
    std::sort(files.begin(), files.end());
    for (const std::string& rel : files) {
        h.Text(rel);
        if (!AddFileStamp(h, contentFolder + "/" + rel)) return 0;
    }
    return h.value == 0 ? 1 : h.value;
}

bool ContentCheckCache::IsKnownGood(std::uint64_t fingerprint) {
    if (fingerprint == 0) return false;
    const std::vector<std::string> entries = ReadEntries(File());
    return std::find(entries.begin(), entries.end(), Hex16(fingerprint)) != entries.end();
}

void ContentCheckCache::RememberGood(std::uint64_t fingerprint) {
    const std::string file = File();
    if (fingerprint == 0 || file.empty()) return;
    std::vector<std::string> entries = ReadEntries(file);
    const std::string entry = Hex16(fingerprint);
    entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
    entries.push_back(entry);
    if (entries.size() > kKeptEntries)
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(kKeptEntries));
    std::string text;
    for (const std::string& e : entries) text += e + "\n";
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    // A failed write only means the next start checks again.
    if (!ec) platform::Files::WriteAllText(file, text);
}

std::string ContentCheckCache::File() {
    if (!FileOverride().empty()) return FileOverride();
    const std::string folder = platform::Paths::MachineCacheFolder();
    return folder.empty() ? "" : folder + "/content-checked.txt";
}

void ContentCheckCache::SetFileForTests(const std::string& path) { FileOverride() = path; }

} // namespace engine
