/*
 * Fills the weapon catalog from XML and answers look-ups over it. Load starts a routine that waits
 * for the file and hands its text to Parse, which puts the same shared item into the full list and
 * into the list of its type. The look-ups scan those lists in file order. The current rifle and
 * scope are resolved from the stored preferences on first use and cached; their setters update
 * preference and cache together.
 */
#include "framework/assets/CAssets.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/WebRequest.h"
#include "framework/util/PlatformUtility.h"
#include "framework/xml/XmlUtility.h"

namespace {

std::string Upper(std::string_view text) {
    std::string out(text);
    // toupper is undefined for negative values, which a plain char above 0x7F may be.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The position of a name is its enum value, so both tables must keep the order of their enums. END
// is left out and therefore reads as NOTHING.
constexpr const char* kTypeNames[] = {"NOTHING", "RIFLE", "SPECIAL", "SCOPE"};
constexpr const char* kCategoryNames[] = {"NOTHING", "SNIPER", "PISTOL", "SHOTGUN", "RIFLE", "CHARACTER"};

template <class E, std::size_t N>
E ByName(std::string_view text, const char* const (&names)[N]) {
    if (text.empty()) return E::NOTHING;
    const std::string upper = Upper(text);
    // For example "scope" becomes "SCOPE", matches index 3 and is cast to AssetType::SCOPE; "
    // scope" with a leading blank matches nothing.
    for (std::size_t i = 0; i < N; ++i)
        if (upper == names[i]) return static_cast<E>(i);
    return E::NOTHING;
}

const char* OutcomeName(engine::platform::WebRequest::Outcome outcome) {
    using Outcome = engine::platform::WebRequest::Outcome;
    switch (outcome) {
    case Outcome::InProgress: return "InProgress";
    case Outcome::Success: return "Success";
    case Outcome::ConnectionError: return "ConnectionError";
    case Outcome::ProtocolError: return "ProtocolError";
    case Outcome::DataError: return "DataError";
    }
    // Reached only by a value outside the cases above. Having no default label lets compilers warn
    // when an enumerator is not handled.
    return "UnknownError";
}

} // namespace

AssetType CAssets::TypeByName(std::string_view text) { return ByName<AssetType>(text, kTypeNames); }

AssetCategory CAssets::CategoryByName(std::string_view text) { return ByName<AssetCategory>(text, kCategoryNames); }

void CAssets::Load() { StartRoutine(LoadRoutine()); }

engine::Routine CAssets::LoadRoutine() {
    // The engine's request answers local paths only, so the shipped file arrives as a download would: in a later
    // frame, and with the request's own failure when it cannot be read.
    const std::shared_ptr<engine::platform::WebRequest> request =
        engine::platform::WebRequest::Get(PlatformUtility::StreamingAssetsPath("Assets.xml"));
    // The routine holds the request by shared pointer across the wait, so result, text and error
    // can still be read afterwards.
    co_await request->Send();
    if (request->Result() != engine::platform::WebRequest::Outcome::Success) {
        engine::Log::Error("CAssets: " + std::string(OutcomeName(request->Result())) + ": " + request->Error() + " (" +
                           request->Url() + ")");
        co_return;
    }
    Parse(request->Text());
}

void CAssets::Parse(const std::string& text) {
    if (text.empty()) return;
    const std::shared_ptr<pugi::xml_document> document = XmlUtility::LoadXml(text);
    if (!document) return;
    for (const pugi::xpath_node& selected : document->select_nodes("Assets/asset")) {
        const pugi::xml_node node = selected.node();
        auto item = std::make_shared<AssetItem>();
        // An entry without an id is still listed and counted, but Find can never return it.
        item->id = XmlUtility::GetText(node, "id").value_or("");
        item->nType = TypeByName(XmlUtility::GetAttribute(node, "type").value_or(""));
        item->nCategory = CategoryByName(XmlUtility::GetText(node, "category").value_or(""));
        item->nUnlock = XmlUtility::GetInt(node, "unlock");
        item->nPrice = XmlUtility::GetInt(node, "price");
        switch (item->nType) {
        case AssetType::RIFLE: m_rifles.push_back(item); break;
        case AssetType::SPECIAL: m_specials.push_back(item); break;
        case AssetType::SCOPE: m_scopes.push_back(item); break;
        // Entries of unknown type go into m_items alone: Find and the category look-ups see them,
        // the typed lists do not.
        default: break;
        }
        // The move must stay after the switch, which still reads the item and copies its pointer;
        // a moved-from pointer is null.
        m_items.push_back(std::move(item));
    }
}

// The reference is to the member itself, so a caller that adds or removes entries changes that one
// list and leaves the others as they are.
CAssets::ItemList& CAssets::GetList(AssetType type) {
    switch (type) {
    case AssetType::RIFLE: return m_rifles;
    case AssetType::SPECIAL: return m_specials;
    case AssetType::SCOPE: return m_scopes;
    default: return m_items;
    }
}

std::int32_t CAssets::Count(AssetType type) { return static_cast<std::int32_t>(GetList(type).size()); }

std::int32_t CAssets::Count(AssetCategory category) {
    if (category == AssetCategory::NOTHING) return static_cast<std::int32_t>(m_items.size());
    return static_cast<std::int32_t>(std::count_if(
        m_items.begin(), m_items.end(), [category](const auto& item) { return item->nCategory == category; }));
}

CAssets::ItemPtr CAssets::Get(std::int32_t index, AssetType type) {
    // Checking the range first also keeps a negative index from turning into a huge unsigned one.
    if (index < 0 || index >= Count(type)) return nullptr;
    return GetList(type)[static_cast<std::size_t>(index)];
}

CAssets::ItemPtr CAssets::Get(std::int32_t index, AssetCategory category) {
    if (index < 0) return nullptr;
    // Counts matches only: with categories RIFLE, PISTOL, RIFLE, index 1 of RIFLE skips the pistol
    // and returns the third entry.
    std::int32_t seen = 0;
    for (const auto& item : m_items) {
        if (item->nCategory != category) continue;
        if (seen == index) return item;
        ++seen;
    }
    return nullptr;
}

std::int32_t CAssets::GetIndex(const ItemPtr& item) {
    // 0 is also the position of the first entry, so the result alone does not tell whether the
    // item was found.
    if (!item) return 0;
    std::int32_t position = 0;
    for (const auto& entry : m_items) {
        if (entry->nCategory != item->nCategory) continue;
        // Compares pointers, not ids: a separate copy of an entry does not count as being in the
        // catalog.
        if (entry == item) return position;
        ++position;
    }
    return 0;
}

CAssets::ItemPtr CAssets::Find(std::string_view id) {
    if (id.empty()) return nullptr;
    for (const auto& item : m_items)
        if (item->id == id) return item;
    return nullptr;
}

CAssets::ItemPtr CAssets::GetCurrentRifle() {
    if (m_rifle) return m_rifle;
    // SetRifle ignores a null item, so an id that is not in the catalog leaves m_rifle empty and
    // lets the fallback below run.
    SetRifle(Find(engine::Preferences::GetString("rifle", "")));
    // The fallback overwrites the stored id. With an empty catalog Get returns null, so the
    // preference survives and the next call tries again.
    if (!m_rifle) SetRifle(Get(0, AssetType::RIFLE));
    return m_rifle;
}

CAssets::ItemPtr CAssets::GetCurrentScope() {
    if (m_scope) return m_scope;
    SetScope(Find(engine::Preferences::GetString("scope", "")));
    // As with the rifle, an early call on an empty catalog keeps the stored choice.
    if (!m_scope) SetScope(Get(0, AssetType::SCOPE));
    return m_scope;
}

void CAssets::SetRifle(const ItemPtr& item) {
    if (!item) return;
    engine::Preferences::SetString("rifle", item->id);
    m_rifle = item;
}

void CAssets::SetScope(const ItemPtr& item) {
    if (!item) return;
    engine::Preferences::SetString("scope", item->id);
    m_scope = item;
}

void CAssets::Purchase(const ItemPtr& item) {
    if (!item) return;
    // The flag is keyed by id alone, so entries that share an id share the flag.
    engine::Preferences::SetInt("Assets.Purchase." + item->id, 1);
}

std::string CAssets::GetPath(const ItemPtr& item) {
    if (!item) return "";
    switch (item->nType) {
    case AssetType::RIFLE: return "Weapons/Rifles/" + item->id;
    case AssetType::SPECIAL: return "Weapons/Specials/" + item->id;
    case AssetType::SCOPE: return "Weapons/Scopes/" + item->id;
    default: return "";
    }
}

SCOPESHOT_COMPONENT(CAssets, engine::Component) { type.Method("Load", &CAssets::Load); }
