#pragma once
/// One entry of the weapon catalog: a rifle, special weapon or scope with its category, the combined level number
/// from which it counts as unlocked, and its price. Its object template is found by type and id (`GetPath` of
/// `CAssets`).

#include <cstdint>
#include <string>

/// Which list an entry belongs to. `END` is never read from the file.
enum class AssetType : std::int32_t { NOTHING = 0, RIFLE = 1, SPECIAL = 2, SCOPE = 3, END = 4 };

/// An entry's category. `END` is never read from the file.
enum class AssetCategory : std::int32_t {
    NOTHING = 0,
    SNIPER = 1,
    PISTOL = 2,
    SHOTGUN = 3,
    RIFLE = 4,
    CHARACTER = 5,
    END = 6
};

class AssetItem {
public:
    /// Part of the template path and of the stored keys; empty when the file gives none.
    std::string id;
    AssetType nType = AssetType::NOTHING;
    AssetCategory nCategory = AssetCategory::NOTHING;
    /// Combined level number from which the entry counts as unlocked.
    std::int32_t nUnlock = 0;
    std::int32_t nPrice = 0;

    /// The player's combined level number (counting from the current stage) is at least `nUnlock`.
    bool IsUnlocked() const;
    /// `nPrice`.
    std::int32_t Price() const { return nPrice; }
    /// The id, " (AssetItem)"; just "AssetItem" without an id.
    std::string ToString() const;
};
