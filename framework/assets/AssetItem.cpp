/*
 * Tests an entry's unlock threshold against the player's level number and builds its text form.
 */
#include "framework/assets/AssetItem.h"

#include "framework/flow/GameBehaviour.h"

bool AssetItem::IsUnlocked() const { return GameBehaviour::GetCombineLevelNumber(false) >= nUnlock; }

std::string AssetItem::ToString() const {
    if (id.empty()) return "AssetItem";
    return id + " (AssetItem)";
}
