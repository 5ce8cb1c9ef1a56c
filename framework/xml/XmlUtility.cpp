/*
 * Loads XML with pugixml, reads values out of it by XPath or attribute name, writes elements back,
 * and turns plain or scrambled bytes into text. Reads go through SelectNode and InnerText, or
 * through AttributeOf, and then through a parser where a number, vector or rotation is wanted.
 * Absent data comes back as an empty optional, 0, a default vector or an identity rotation. Nodes
 * are handles into their document, so the shared pointer from LoadXml must stay alive while they
 * are used.
 */
#include "framework/xml/XmlUtility.h"

#include <sstream>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/platform/Files.h"
#include "framework/util/Utility.h"

namespace {

// Comments and processing instructions match neither type, so they add nothing to an inner text.
bool IsText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The texts under `root` in document order. Walked without recursion: a file may nest elements without end.
void AppendInnerText(const pugi::xml_node& root, std::string& out) {
    if (IsText(root)) {
        out += root.value();
        return;
    }
    // Goes down first, then right, then climbs until a sibling exists: an element holding "1", a
    // child with "2", then "3" gives "123".
    pugi::xml_node node = root.first_child();
    while (node) {
        if (IsText(node)) out += node.value();
        if (const pugi::xml_node child = node.first_child()) {
            node = child;
            continue;
        }
        while (node != root && !node.next_sibling()) node = node.parent();
        // Climbing back to root ends the walk, so siblings of root are not read.
        if (node == root) break;
        node = node.next_sibling();
    }
}

std::vector<std::string> Split(const std::string& text, char separator) {
    // Empty parts are kept: "1  2" has three parts, the middle one empty.
    std::vector<std::string> parts;
    // Text without the separator comes back as one part, an empty text as one empty part, and "1,"
    // split at commas as "1" and an empty part.
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// loading

std::shared_ptr<pugi::xml_document> XmlUtility::LoadXml(const std::string& text, std::string_view name) {
    if (text.empty()) return nullptr;
    // The parser copies the text into the document, so the caller's string may go away afterwards.
    auto document = std::make_shared<pugi::xml_document>();
    // Default parsing: a document type declaration is skipped, never followed, and only the predefined and numeric
    // character references are expanded.
    const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size(), pugi::parse_default,
                                                                pugi::encoding_utf8);
    if (!result) {
        const std::size_t offset = result.offset > 0 ? static_cast<std::size_t>(result.offset) : 0;
        engine::Log::Warning((name.empty() ? std::string("XmlUtility") : std::string(name)) + ": malformed XML at " +
                             engine::TextPlace(text, offset) + " (" + result.description() + ")");
        return nullptr;
    }
    return document;
}

std::shared_ptr<pugi::xml_document> XmlUtility::LoadXml(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    return LoadXml(std::string(bytes.begin(), bytes.end()));
}

std::shared_ptr<pugi::xml_document> XmlUtility::LoadXml(const engine::TextAsset* asset) {
    if (!asset || asset->Bytes().empty()) return nullptr;
    return LoadXml(asset->Bytes());
}

// ---------------------------------------------------------------------------------------------------------------
// reading

pugi::xpath_node XmlUtility::SelectNode(const pugi::xml_node& node, std::string_view path) {
    if (!node || path.empty()) return {};
    // pugixml throws on a malformed path; that is logged and then looks like a path without a
    // match. The path is copied to a string because a view need not end in a zero byte.
    try {
        return node.select_node(std::string(path).c_str());
    } catch (const pugi::xpath_exception& error) {
        engine::Log::Warning("XmlUtility: bad path \"" + std::string(path) + "\": " + error.what());
        return {};
    }
}

std::string XmlUtility::InnerText(const pugi::xpath_node& node) {
    // A path such as @id selects an attribute, which has a value and no child texts.
    if (node.attribute()) return node.attribute().value();
    std::string text;
    AppendInnerText(node.node(), text);
    return text;
}

std::optional<std::string> XmlUtility::AttributeOf(const pugi::xml_node& node, std::string_view name) {
    if (!node || name.empty()) return std::nullopt;
    const pugi::xml_attribute attribute = node.attribute(std::string(name).c_str());
    // Absent and empty differ: a missing attribute gives no value, while id="" gives an empty
    // string.
    if (!attribute) return std::nullopt;
    return std::string(attribute.value());
}

std::optional<std::string> XmlUtility::GetAttribute(const pugi::xml_node& node, std::string_view name) {
    return AttributeOf(node, name);
}

std::optional<std::string> XmlUtility::GetText(const pugi::xml_node& node, std::string_view path) {
    const pugi::xpath_node selected = SelectNode(node, path);
    if (!selected) return std::nullopt;
    return InnerText(selected);
}

std::int32_t XmlUtility::GetInt(const pugi::xml_node& node, std::string_view path) {
    const pugi::xpath_node selected = SelectNode(node, path);
    // A missing node or an empty text gives 0 silently; other text that fails either check below
    // gives 0 with a warning.
    if (!selected) return 0;
    const std::string text = InnerText(selected);
    int value = 0;
    if (Utility::IsInt(text) && engine::TextForm::TryParse(text, value)) return value;
    if (!text.empty()) engine::Log::Warning("정수가 아닙니다. : " + text);
    return 0;
}

std::optional<std::string> XmlUtility::GetInnerText(const pugi::xml_node& node) {
    if (!node) return std::nullopt;
    std::string text;
    AppendInnerText(node, text);
    return text;
}

std::optional<std::string> XmlUtility::GetChildAttribute(const pugi::xml_node& node, std::string_view path,
                                                         std::string_view name) {
    const pugi::xpath_node selected = SelectNode(node, path);
    if (!selected) return std::nullopt;
    // If the path selects an attribute, node() is empty and the result is no value.
    return AttributeOf(selected.node(), name);
}

float XmlUtility::GetFloat(const pugi::xml_node& node, std::string_view name) {
    // Looks up an attribute name, not a path as GetInt does, and unreadable text gives 0 without a
    // warning here.
    const std::optional<std::string> text = AttributeOf(node, name);
    float value = 0.0f;
    if (text && Utility::IsNumber(*text) && engine::TextForm::TryParse(*text, value)) return value;
    return 0.0f;
}

engine::Vector3 XmlUtility::GetVector3(const pugi::xml_node& node, std::string_view path) {
    if (!node || path.empty()) return engine::Vector3();
    return ParseVector3(GetText(node, path));
}

engine::Quaternion XmlUtility::GetQuaternion(const pugi::xml_node& node, std::string_view path) {
    if (!node || path.empty()) return engine::Quaternion::Identity();
    return ParseQuaternion(GetText(node, path));
}

engine::Vector3 XmlUtility::ParseVector3(const std::optional<std::string>& text) {
    if (!text) return engine::Vector3();
    std::vector<std::string> parts = Split(*text, ' ');
    // "1,2,3" is a single part when split at spaces, so it is split again at commas into three.
    if (parts.size() <= 2) parts = Split(*text, ',');
    float values[3] = {0.0f, 0.0f, 0.0f};
    bool logged = false;
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) {
        // An empty part keeps its slot at 0: "1  2 3" reads as (1, 0, 2), and the fourth part is
        // ignored.
        if (parts[i].empty()) continue;
        // A part that is no number reads 0: a stray comma or bracket ("1, 2, 3", "(1,2,3)") must not end the frame.
        if (!engine::TextForm::TryParse(parts[i], values[i]) && !logged) {
            logged = true;
            engine::Log::Warning("XmlUtility: not a vector: \"" + *text + "\"; unreadable parts read 0");
        }
    }
    return {values[0], values[1], values[2]};
}

engine::Quaternion XmlUtility::ParseQuaternion(const std::optional<std::string>& text) {
    if (!text) return engine::Quaternion::Identity();
    // Brackets and spaces go before the split, so "(0, 0, 0, 1)" becomes "0,0,0,1". Commas are
    // therefore the required separator: "0 0 0 1" would merge into the one part "0001".
    std::string cleaned;
    for (const char c : *text)
        if (c != '(' && c != ')' && c != ' ') cleaned += c;
    const std::vector<std::string> parts = Split(cleaned, ',');
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < 4 && i < parts.size(); ++i) {
        // A separate variable keeps a failed parse from touching the result; unread parts, w
        // included, stay 0.
        float value = 0.0f;
        if (Utility::IsNumber(parts[i]) && engine::TextForm::TryParse(parts[i], value)) values[i] = value;
    }
    return {values[0], values[1], values[2], values[3]};
}

// ---------------------------------------------------------------------------------------------------------------
// writing

void XmlUtility::WriteElement(pugi::xml_node writer, std::string_view name, std::string_view text) {
    if (!writer || name.empty()) return;
    pugi::xml_node element = writer.append_child(std::string(name).c_str());
    // The text is stored raw and escaped when the document is saved, so callers pass an ampersand
    // as it is.
    element.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

void XmlUtility::WriteElement(pugi::xml_node writer, std::string_view name, const engine::BoxPtr& value) {
    // A null box writes no element at all, whereas an empty text still writes one.
    if (!value) return;
    WriteElement(writer, name, std::string_view(value->ToString()));
}

bool XmlUtility::SaveXml(const std::string& path, const pugi::xml_document* document) {
    // Replaces existing files and does not create new ones: a path with no file returns false.
    if (path.empty() || !document || !engine::platform::Files::Exists(path)) return false;
    std::ostringstream out;
    document->save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    // The engine writes a temporary file beside the target and renames it over, so the old content survives a
    // failure; the failure is logged there and handed back here.
    return engine::platform::Files::WriteAllText(path, out.str());
}

// ---------------------------------------------------------------------------------------------------------------
// files and bytes

std::optional<std::string> XmlUtility::ReadText(const std::string& path) {
    if (path.empty() || !engine::platform::Files::Exists(path)) return std::nullopt;
    return engine::platform::Files::ReadAllText(path);
}

std::optional<std::string> XmlUtility::BytesToText(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t>* XmlUtility::Unscramble(std::vector<std::uint8_t>* bytes, std::int32_t stride) {
    // A stride of 0 would loop without end. The XOR is done in place from byte 0, so stride 3
    // changes bytes 0, 3, 6 and so on, and a second call with the same stride undoes the first.
    if (!bytes || stride <= 0) return bytes;
    for (std::size_t i = 0; i < bytes->size(); i += static_cast<std::size_t>(stride)) (*bytes)[i] ^= ScrambleKey;
    return bytes;
}

std::optional<std::string> XmlUtility::ScrambledBytesToText(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    // Unscramble writes in place, so it gets a copy and the caller's bytes stay scrambled.
    std::vector<std::uint8_t> copy = bytes;
    Unscramble(&copy, 1);
    return BytesToText(copy);
}

std::optional<std::string> XmlUtility::ReadScrambledText(const std::string& path) {
    if (path.empty() || !engine::platform::Files::Exists(path)) return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> bytes = engine::platform::Files::ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return ScrambledBytesToText(*bytes);
}
