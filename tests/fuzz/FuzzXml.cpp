// The XML helpers and the weapon catalog: any bytes parse to a document or to none with a log line, the typed
// readers answer for any document, and the catalog takes whatever entries the text holds without a crash.

#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "framework/assets/CAssets.h"
#include "framework/xml/XmlUtility.h"

namespace {

void ReadEverything(const pugi::xml_node& node, int depth) {
    if (depth > 64) return;
    XmlUtility::GetText(node, "id");
    XmlUtility::GetInt(node, "price");
    XmlUtility::GetFloat(node, "value");
    XmlUtility::GetVector3(node, "position");
    XmlUtility::GetQuaternion(node, "rotation");
    XmlUtility::GetAttribute(node, "type");
    XmlUtility::GetChildAttribute(node, "asset", "type");
    XmlUtility::GetInnerText(node);
    int children = 0;
    for (const pugi::xml_node& child : node.children())
        if (++children <= 16) ReadEverything(child, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Init();
    const std::string text(fuzzsupport::Text(data, size));

    if (const std::shared_ptr<pugi::xml_document> doc = XmlUtility::LoadXml(text)) {
        ReadEverything(doc->document_element(), 0);
        // The first line as an expression of the caller's: a bad one selects nothing.
        const std::string path = text.substr(0, std::min<std::size_t>(text.find('\n'), 48));
        XmlUtility::GetText(doc->document_element(), path);
    }
    const std::vector<std::uint8_t> bytes(data, data + size);
    XmlUtility::LoadXml(bytes);
    XmlUtility::ParseVector3(text);
    XmlUtility::ParseQuaternion(text);

    std::vector<std::uint8_t> scrambled = bytes;
    XmlUtility::Unscramble(&scrambled, 1 + static_cast<int>(size % 7));
    XmlUtility::Unscramble(&scrambled, 1 + static_cast<int>(size % 7));
    FUZZ_CHECK(scrambled == bytes);
    XmlUtility::ScrambledBytesToText(bytes);

    CAssets catalog;
    catalog.Parse(text);
    int listed = 0;
    for (const AssetType type : {AssetType::RIFLE, AssetType::SPECIAL, AssetType::SCOPE})
        for (int i = 0; i < catalog.Count(type); ++i) {
            const CAssets::ItemPtr item = catalog.Get(i, type);
            FUZZ_CHECK(item != nullptr);
            FUZZ_CHECK(item->nType == type);
            catalog.GetIndex(item);
            CAssets::GetPath(item);
            ++listed;
        }
    FUZZ_CHECK(listed <= static_cast<int>(catalog.m_items.size()));
    for (int c = 0; c < static_cast<int>(AssetCategory::END); ++c)
        catalog.Get(0, static_cast<AssetCategory>(c));
    for (const CAssets::ItemPtr& item : catalog.m_items) FUZZ_CHECK(catalog.Find(item->id) != nullptr || item->id.empty());
    return 0;
}
