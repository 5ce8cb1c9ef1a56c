#pragma once
/// The one way our JSON files are read: content scenes and templates, the build list, the physics table, assets'
/// JSON (materials, controllers, atlases, fonts, clips, meshes, sprites) and the settings file. Reading never throws:
/// malformed text, a number out of the range of a double and nesting deeper than `kMaxJsonDepth` each come back as
/// one line naming the file and the place.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Deepest nesting of lists and objects a file may have. Our deepest content file nests about twenty levels; the
/// limit keeps every walk over a parsed document (builders, copies, dumps, destruction) far from the stack's end.
inline constexpr int kMaxJsonDepth = 256;

/// "line L, column C" (both from 1) of the byte at `offset` in `text`.
std::string TextPlace(std::string_view text, std::size_t offset);

/// Parses the whole of `text`. False with `error` = "NAME: malformed JSON at line L, column C: reason", the place
/// being where the faulty token starts (or "NAME: nested deeper than 256 levels at line L, column C", the first
/// bracket past the limit); `out` is then left unchanged. A NUL byte anywhere is refused as the faulty token.
bool ParseJsonText(std::string_view name, std::string_view text, nlohmann::json& out, std::string& error);

/// `ParseJsonText` for an asset file (material, font, atlas, clip, controller, mesh, sprite): the refusal is logged
/// as an error, once per file for the run, since an untyped load asks every kind of asset in turn for the same file.
bool ParseJsonAsset(const std::string& file, std::string_view text, nlohmann::json& out);

/// What a JSON exception thrown while reading a parsed document says, without the library's bracketed prefix
/// ("type must be number, but is string"), printable and at most 200 bytes. Loaders catch
/// `nlohmann::json::exception` around their reading so a value of the wrong kind is refused like any other bad value.
std::string JsonReason(const nlohmann::json::exception& e);

/// Runs `read`, which reads a parsed document. A JSON exception from it becomes `error` = "unreadable value: reason"
/// and an empty result, so the loader refuses the file as it refuses any other bad value.
template <class Read>
auto ReadJsonSafely(std::string& error, Read&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const nlohmann::json::exception& e) {
        error = "unreadable value: " + JsonReason(e);
        return {};
    }
}

} // namespace engine
