/*
 * Keeps linked GL programs on disk so that a later start can skip compiling them. A caller hashes
 * whatever identifies a program into a key, which names one file in the cache folder. `Load` tries
 * that file and returns 0 whenever it can't be used; the caller then compiles, and `Store` writes
 * the result under the same key. Failures are silent, since they cost only a compile. Loading and
 * storing need a current GL context.
 */
#include "engine/render/GlProgramCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Fnv1a.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace engine::render::GlProgramCache {

namespace {

// What a stored binary starts with; the driver's binary format (4 bytes, little-endian) follows, then its bytes.
constexpr char kMagic[8] = {'S', 'S', 'G', 'L', 'P', 'R', 'G', '1'};
constexpr std::size_t kHeaderBytes = sizeof kMagic + 4;
// Far above any program of ours: a larger file is not one of them.
constexpr std::size_t kMaxBinaryBytes = std::size_t{64} << 20;

// Function-local static, so the string is built on first use. Empty means no override.
std::string& FolderOverride() {
    static std::string folder;
    return folder;
}

std::string Folder() {
    return FolderOverride().empty() ? platform::Paths::MachineCacheFolder() : FolderOverride();
}

// A driver may report zero formats, in which case nothing can be loaded.
bool DriverTakes(GLenum format) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
    if (count <= 0) return false;
    std::vector<GLint> formats(static_cast<std::size_t>(count));
    glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, formats.data());
    return std::find(formats.begin(), formats.end(), static_cast<GLint>(format)) != formats.end();
}

} // namespace

std::uint64_t Key(std::initializer_list<std::string_view> parts) {
    Fnv1a hash;
    for (std::string_view part : parts) hash.Text(part);
    return hash.value;
}

std::string FileFor(std::uint64_t key) {
    const std::string folder = Folder();
    if (folder.empty()) return "";
    return folder + "/gl-program-" + Hex16(key) + ".bin";
}

std::uint32_t Load(std::uint64_t key) {
    const std::string file = FileFor(key);
    if (file.empty()) return 0;
    std::string error;
    // A missing file is the first start; one that cannot be read is compiled over like a refused one.
    const std::optional<std::string> bytes = platform::Files::ReadAllTextQuietly(file, error);
    // The size test comes first, so `memcmp` has its 8 bytes; the smallest file accepted is 13
    // bytes, a 12-byte header and one of binary.
    if (!bytes || bytes->size() <= kHeaderBytes || bytes->size() > kMaxBinaryBytes + kHeaderBytes ||
        std::memcmp(bytes->data(), kMagic, sizeof kMagic) != 0)
        return 0;
    const auto* at = reinterpret_cast<const unsigned char*>(bytes->data()) + sizeof kMagic;
    // Bytes 34 12 00 00 give 0x1234, whatever the byte order of the machine.
    const GLenum format = GLenum{at[0]} | GLenum{at[1]} << 8 | GLenum{at[2]} << 16 | GLenum{at[3]} << 24;
    if (!DriverTakes(format)) return 0;
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, bytes->data() + kHeaderBytes, static_cast<GLsizei>(bytes->size() - kHeaderBytes));
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // The driver can refuse a binary in a format it lists, for instance after a driver update.
    if (!linked) {
        glDeleteProgram(program);
        return 0;
    }
    // The caller owns the program and must delete it.
    return program;
}

void Store(std::uint64_t key, std::uint32_t program) {
    const std::string file = FileFor(key);
    if (file.empty()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // The length is 0 when the program isn't linked.
    if (length <= 0 || static_cast<std::size_t>(length) > kMaxBinaryBytes) return;
    std::vector<std::uint8_t> out(kHeaderBytes + static_cast<std::size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, out.data() + kHeaderBytes);
    if (written <= 0) return;
    // Drops the unused tail if the driver wrote less than it announced.
    out.resize(kHeaderBytes + static_cast<std::size_t>(written));
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    for (int i = 0; i < 4; ++i) out[sizeof kMagic + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(format >> (8 * i));
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    // Whole or not at all, without waiting for the disk: losing it costs one compile.
    if (!ec) platform::Files::ReplaceAllBytes(file, out);
}

// An empty `folder` brings back the machine cache folder.
void SetFolderForTests(const std::string& folder) { FolderOverride() = folder; }

} // namespace engine::render::GlProgramCache
