#pragma once
/// The weapon catalog under the application root (its `Assets`), a plain component outside the framework's chain:
/// rifles, special weapons and scopes read from the shipped "Assets.xml", with the player's current rifle and scope
/// and the record of bought items kept in the stored preferences ("rifle", "scope", "Assets.Purchase." + id).
/// Offered to the content: nothing in the game starts its load or calls it.
///
/// The file: a document element "Assets" whose "asset" children are the entries in order; the type is the
/// attribute "type", while "id", "category", "unlock" and "price" are child elements. Type and category names
/// compare without regard to case and without trimming; unknown names read as `NOTHING`.
///
/// Deliberate, each of them: a second load appends the entries again; `Count` of category
/// `NOTHING` counts every entry while `Get` of category `NOTHING` indexes only uncategorised ones; `GetIndex` of an
/// item not in the catalog is 0; the current rifle is whatever entry the stored "rifle" id names, of any type.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/assets/AssetItem.h"

class CAssets : public engine::Component {
public:
    /// Entries are shared: the lists, the current choices and callers hold the same items.
    using ItemPtr = std::shared_ptr<AssetItem>;
    using ItemList = std::vector<ItemPtr>;

    /// Every entry, in file order.
    ItemList m_items;
    /// The `RIFLE`, `SPECIAL` and `SCOPE` entries, each in file order.
    ItemList m_rifles;
    ItemList m_specials;
    ItemList m_scopes;
    /// The current rifle and scope, cached after the first look-up; none at start.
    ItemPtr m_rifle;
    ItemPtr m_scope;

    /// Starts the load routine: reads "Assets.xml" from the shipped data folder in a later frame and `Parse`s it;
    /// a file that cannot be read is logged with its error kind and leaves the catalog as it is. No retry.
    void Load();
    /// Appends the document's entries; nothing for empty text, and nothing (one log line) for malformed text.
    void Parse(const std::string& text);

    /// `m_rifles`, `m_specials` or `m_scopes`; `m_items` for any other type.
    ItemList& GetList(AssetType type);
    /// `m_rifles` itself, not a copy.
    ItemList& GetRifles() { return m_rifles; }
    /// `m_specials` itself.
    ItemList& GetSpecials() { return m_specials; }
    /// `m_scopes` itself.
    ItemList& GetScopes() { return m_scopes; }
    /// The size of `GetList` of the type.
    std::int32_t Count(AssetType type);
    /// `NOTHING`: every entry; otherwise the entries of that category.
    std::int32_t Count(AssetCategory category);
    /// The index-th entry of the type's list; none outside it.
    ItemPtr Get(std::int32_t index, AssetType type);
    /// The index-th entry (from 0, file order) of exactly that category; none below 0 or past the last.
    ItemPtr Get(std::int32_t index, AssetCategory category);
    /// The item's position among the entries of its own category; 0 for none or an item not in the catalog.
    std::int32_t GetIndex(const ItemPtr& item);
    /// The first entry with exactly this id; none for an empty id or no match.
    ItemPtr Find(std::string_view id);

    /// The cached rifle; else the entry the stored "rifle" names, else the first rifle, made current (its id
    /// stored). None when the catalog has no rifle.
    ItemPtr GetCurrentRifle();
    /// As `GetCurrentRifle` with "scope" and the scopes.
    ItemPtr GetCurrentScope();
    /// Stores the item's id under "rifle" and makes it current; nothing for none.
    void SetRifle(const ItemPtr& item);
    /// Stores the item's id under "scope" and makes it current; nothing for none.
    void SetScope(const ItemPtr& item);
    /// Stores 1 under "Assets.Purchase." + id; nothing for none. A local flag with no price, balance or receipt
    /// check: any paid use must verify a store receipt before calling it.
    void Purchase(const ItemPtr& item);
    /// "Weapons/Rifles/", "Weapons/Specials/" or "Weapons/Scopes/" + id; empty (none) for a missing item or
    /// another type.
    static std::string GetPath(const ItemPtr& item);

    /// The type named by `text` (upper-cased comparison, `NOTHING` up to the value before `END`); `NOTHING` when
    /// none matches.
    static AssetType TypeByName(std::string_view text);
    /// The same for categories.
    static AssetCategory CategoryByName(std::string_view text);

private:
    engine::Routine LoadRoutine();
};
