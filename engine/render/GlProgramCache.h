#pragma once
/// The engine's linked GL program, kept between runs. Compiling its shaders costs several milliseconds of every
/// start, while the driver can hand the linked program back as a binary of its own. The binary is kept in
/// `<machine cache>/gl-program-<key>.bin`, the key covering the shader sources and the driver's vendor, renderer and
/// version, so a changed shader or another driver compiles afresh. A file the driver refuses (damaged, from another
/// build of it) is simply compiled over and replaced; without a cache folder every start compiles.
///
/// Needs the current GL context; main thread only.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::render::GlProgramCache {

/// The fingerprint (`Fnv1a`) of the parts, each closed by a NUL so that where the parts are cut counts.
std::uint64_t Key(std::initializer_list<std::string_view> parts);
/// Where the binary for `key` is kept ("" without a cache folder).
std::string FileFor(std::uint64_t key);
/// A new program made from the stored binary for `key` and linked; 0 when there is none or the driver refuses it
/// (the refused program is deleted).
std::uint32_t Load(std::uint64_t key);
/// Keeps `program`'s binary for `key`; nothing when the driver offers no binary. A write that fails only means the
/// next start compiles.
void Store(std::uint64_t key, std::uint32_t program);
/// Keeps the binaries in `folder` instead ("" restores the machine cache).
void SetFolderForTests(const std::string& folder);

} // namespace engine::render::GlProgramCache
