/*
 * A press runs through Execute, which checks the gold and the key row, sizes the burst, opens the
 * tokens, then empties the chest and spends the key. KeyRow looks the row up afresh on every call,
 * so no pointer to it is kept between presses.
 */
#include "interface/chests/ChestRewardItem.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/canvas/InterfaceLoader.h"
#include "interface/chests/ChestReward.h"
#include "interface/wallet/GoldStore.h"
#include "interface/wallet/TakeItem.h"
#include "interface/wallet/Wallet.h"

namespace {
constexpr float kGoldPerToken = 10.0f;
constexpr float kBurstSeconds = 0.35f;
} // namespace

// The added 1 gives even a tiny chest one token: 5 gold makes 1.5, cut to 1, and 100 gold makes
// 11. From 190 gold up the count stays at 20.
std::int32_t ChestRewardItem::TokenCount(std::int32_t gold) {
    return static_cast<std::int32_t>(std::min(static_cast<float>(gold) / 10.0f + 1.0f, 20.0f));
}

ChestReward* ChestRewardItem::KeyRow() {
    engine::GameObject* own = GameObject();
    return own ? own->GetComponentInParent<ChestReward>() : nullptr;
}

bool ChestRewardItem::HasKey() {
    ChestReward* row = KeyRow();
    return row && row->Is();
}

void ChestRewardItem::ConsumeKey() {
    if (ChestReward* row = KeyRow()) row->Consume();
}

bool ChestRewardItem::Execute() {
    if (nGold <= 0 || !HasKey()) return true;
    engine::GameObject* own = GameObject();
    const engine::Vector3 from = own ? own->Transform()->Position() : engine::Vector3();
    const std::int32_t count = TokenCount(nGold);

    // The tokens fly to the live wallet like every other payout. Without one there is nowhere to land, so the gold
    // is credited now and the tokens only show the burst.
    Wallet* wallet = Wallet::Get();
    const engine::Vector3 target = wallet ? wallet->GetPosition() : engine::Vector3();
    // The tokens carry 0 gold in this case, so the payout is not counted twice.
    if (!wallet) GoldStore::Add(static_cast<std::int32_t>(kGoldPerToken) * count);

    for (std::int32_t i = 0; i < count; ++i) {
        engine::Transform* opened = InterfaceLoader::Open(from, "Coin");
        engine::GameObject* object = opened ? opened->GameObject() : nullptr;
        TakeItem* token = object ? object->GetComponent<TakeItem>() : nullptr;
        if (!token) continue;
        // Equal steps stagger the tokens within the burst: with 11 of them the last gets 0.35 / 11
        // x 10, about 0.32.
        token->ON(target, wallet ? kGoldPerToken : 0.0f,
                  kBurstSeconds / static_cast<float>(count) * static_cast<float>(i), TakeItemKind::NOTHING);
    }

    // With no gold left the first check turns later presses away, so an opened chest cannot cost a
    // second key.
    nGold = 0;
    if (engine::ui::Image* image = GetComponent<engine::ui::Image>())
        image->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    ConsumeKey();
    return true;
}

SCOPESHOT_COMPONENT(ChestRewardItem, ButtonBehaviour) { type.Field("nGold", &ChestRewardItem::nGold); }
