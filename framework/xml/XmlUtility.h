#pragma once
/// The framework's static helpers over the XML document reader and writer: documents from text, bytes or a shipped
/// text asset; typed readers of elements and attributes; element writers; whole-file readers and a reader for
/// scrambled files. No state.
///
/// A "path" is an XPath expression evaluated against the given node (in practice a child element name such as
/// "id"); an expression that does not compile selects nothing, with one log line. Texts that may be missing are
/// `std::optional`: a path that selects nothing gives none, not empty text.
///
/// The parser never resolves a document type definition or an external entity: a declaration is skipped and an
/// unknown entity reference stays literal text, so no document can make it read a file or the network.
/// A malformed document gives none with one log line.

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Box.h"
#include "engine/core/Resources.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

class XmlUtility {
public:
    // --- loading ---

    /// A new document parsed from `text`; none for empty text, and none with one log line naming `name` (the file)
    /// and the line and column for malformed text.
    static std::shared_ptr<pugi::xml_document> LoadXml(const std::string& text, std::string_view name = {});
    /// The bytes decoded as UTF-8, then as `LoadXml` (text); none for no bytes. Offered.
    static std::shared_ptr<pugi::xml_document> LoadXml(const std::vector<std::uint8_t>& bytes);
    /// The asset's bytes parsed in memory; none for a missing asset or one without bytes. Offered.
    static std::shared_ptr<pugi::xml_document> LoadXml(const engine::TextAsset* asset);

    // --- reading: a missing node, path or name gives the default named ---

    /// The attribute's value; none when the node has no such attribute.
    static std::optional<std::string> GetAttribute(const pugi::xml_node& node, std::string_view name);
    /// The inner text of the first node the path selects; none when it selects nothing.
    static std::optional<std::string> GetText(const pugi::xml_node& node, std::string_view path);
    /// The inner text of the first node the path selects as an integer; 0 when it selects nothing or the text is
    /// not an integer, which (unless empty) writes one log line "정수가 아닙니다. : " followed by the text.
    static std::int32_t GetInt(const pugi::xml_node& node, std::string_view path);
    /// The node's inner text (every text below it, in document order). Offered.
    static std::optional<std::string> GetInnerText(const pugi::xml_node& node);
    /// `GetAttribute` of the first node the path selects. Offered.
    static std::optional<std::string> GetChildAttribute(const pugi::xml_node& node, std::string_view path,
                                                        std::string_view name);
    /// The attribute as a float when it is a number, else 0; 0 for an empty name. Deliberate: it reads an
    /// attribute, while `GetInt` reads a child element. Offered.
    static float GetFloat(const pugi::xml_node& node, std::string_view name);
    /// `ParseVector3` of `GetText`; zero when the node or the path is missing. Offered.
    static engine::Vector3 GetVector3(const pugi::xml_node& node, std::string_view path);
    /// `ParseQuaternion` of `GetText`; the identity when the node or the path is missing. Offered.
    static engine::Quaternion GetQuaternion(const pugi::xml_node& node, std::string_view path);
    /// x, y, z from the text split at spaces, or at commas when that gives 2 parts or fewer ("1 2 3", "1,2,3"); an
    /// empty or missing part reads 0, and so does a part that is not a number (one log line per text). None gives
    /// zero. Offered.
    static engine::Vector3 ParseVector3(const std::optional<std::string>& text);
    /// x, y, z, w from the text without "(", ")" and blanks, split at commas; a part that is not a number, and a
    /// missing part, reads 0 ("(0, 0, 0, 1)" is the identity, "" is all zeros). None gives the identity. Offered.
    static engine::Quaternion ParseQuaternion(const std::optional<std::string>& text);

    // --- writing: the writer is the element the new elements are appended to; a missing writer or an empty
    // element name writes nothing ---

    /// Appends <name>text</name>. Offered.
    static void WriteElement(pugi::xml_node writer, std::string_view name, std::string_view text);
    /// The object's text form, as above; nothing for none. Offered.
    static void WriteElement(pugi::xml_node writer, std::string_view name, const engine::BoxPtr& value);
    /// "True" or "False", as above. Offered.
    template <class B>
        requires std::same_as<B, bool>
    static void WriteElement(pugi::xml_node writer, std::string_view name, B flag) {
        WriteElement(writer, name, std::string_view(flag ? "True" : "False"));
    }
    /// Only when a file already exists at `path`: writes the document to it as UTF-8, through a temporary file in
    /// the same folder renamed over it, so a failed write keeps the old content. True when written; false when
    /// nothing was written (missing path, document or file) or the write failed (logged). Offered.
    static bool SaveXml(const std::string& path, const pugi::xml_document* document);

    // --- files and bytes ---

    /// The whole file as UTF-8 text; none for an empty path or no file there. Offered.
    static std::optional<std::string> ReadText(const std::string& path);
    /// The bytes as UTF-8 text; none for no bytes. Offered.
    static std::optional<std::string> BytesToText(const std::vector<std::uint8_t>& bytes);
    /// XORs the bytes at positions 0, stride, 2 x stride, ... with the built-in one-byte key, in place, and returns
    /// the same array; nothing for none or a stride of 0 or less. Applying it twice restores the input. This hides
    /// text from a casual look only: it is no protection for secrets and no integrity check. Offered.
    static std::vector<std::uint8_t>* Unscramble(std::vector<std::uint8_t>* bytes, std::int32_t stride);
    /// None for no bytes; otherwise a copy unscrambled with stride 1, as UTF-8 text. Offered.
    static std::optional<std::string> ScrambledBytesToText(const std::vector<std::uint8_t>& bytes);
    /// None for an empty path or no file there; otherwise the file through `ScrambledBytesToText`. Offered.
    static std::optional<std::string> ReadScrambledText(const std::string& path);

    /// The one-byte key of `Unscramble`.
    static constexpr std::uint8_t ScrambleKey = 0x5A;

private:
    static pugi::xpath_node SelectNode(const pugi::xml_node& node, std::string_view path);
    static std::string InnerText(const pugi::xpath_node& node);
    static std::optional<std::string> AttributeOf(const pugi::xml_node& node, std::string_view name);
};
