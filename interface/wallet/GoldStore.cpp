/*
 * Keeps the gold total in the preferences and pays rewards out as a burst of tokens. SpawnCoins
 * splits an amount into shares that the tokens hand to Add when they settle; without a wallet it
 * calls Add itself and sends the tokens out empty. Add stores the new total before it refreshes
 * the counter, because the counter reads the stored value back.
 */
#include "interface/wallet/GoldStore.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/canvas/InterfaceLoader.h"
#include "interface/wallet/TakeItem.h"
#include "interface/wallet/Wallet.h"
#include "interface/wallet/WalletBehaviour.h"

namespace {
constexpr std::int32_t kGoldPerToken = 50;
constexpr std::int32_t kMostTokens = 50;
constexpr std::int32_t kFewestTokens = 20;
constexpr float kBurstSeconds = 0.35f;

// One token of the burst; the token's own gold and kind are left to the caller.
TakeItem* OpenToken(const engine::Vector3& position) {
    engine::Transform* opened = InterfaceLoader::Open(position, "Coin");
    engine::GameObject* object = opened ? opened->GameObject() : nullptr;
    TakeItem* token = object ? object->GetComponent<TakeItem>() : nullptr;
    if (!token) {
        // Kept across calls, because a single burst can ask for up to 50 tokens and would
        // otherwise repeat the warning for each.
        static bool logged = false;
        if (!logged) engine::Log::Warning("GoldStore: the \"Coin\" template did not open a token");
        logged = true;
    }
    return token;
}
} // namespace

std::int32_t GoldStore::Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t GoldStore::Get() { return engine::Preferences::GetInt("Gold", 0); }

void GoldStore::Add(std::int32_t amount) {
    if (amount <= 0) return;
    // The sum is widened to 64 bits before it is clamped: 2147483600 + 100 would overflow in 32
    // bits, but here it ends at 2147483647.
    engine::Preferences::SetInt("Gold", Saturate(static_cast<std::int64_t>(Get()) + amount));
    if (WalletBehaviour* counter = WalletBehaviour::Get()) counter->Refresh();
}

void GoldStore::SpawnCoins(const engine::Vector3& position, std::int32_t amount) {
    if (amount <= 0) return;
    // One more than the whole fifties: 120 gold gives 2 + 1 = 3 tokens with 50, 50 and 20. An
    // exact 100 also gives 3, but the loop below stops after two because nothing remains.
    const std::int32_t count = std::min(static_cast<std::int32_t>(static_cast<float>(amount) / 50.0f) + 1, kMostTokens);
    // Dividing by at least 20 makes room for the fillers: 3 carrying tokens start 0.0175 s apart,
    // 50 start 0.007 s apart, and the last start stays below 0.35 s.
    const float step = kBurstSeconds / static_cast<float>(std::max(count, kFewestTokens));

    // Without a wallet there is nowhere to land: the gold the tokens would have carried is credited now, and the
    // tokens only show the burst, so nothing is lost and nothing is credited twice.
    Wallet* wallet = Wallet::Get();
    const bool credited = !wallet;
    const engine::Vector3 target = wallet ? wallet->GetPosition() : engine::Vector3(0.0f, 0.0f, 0.0f);
    if (credited) GoldStore::Add(std::min(amount, kGoldPerToken * count));

    std::int32_t remaining = amount;
    // Declared outside the loop because the fillers continue from the last index used.
    std::int32_t k = 0;
    for (;; ++k) {
        if (TakeItem* token = OpenToken(position)) {
            token->fDelay = step * static_cast<float>(k);
            token->nKind = TakeItemKind::NOTHING;
            token->fValue = credited ? 0.0f : static_cast<float>(std::min(remaining, kGoldPerToken));
            token->vTarget = target;
            // A share is taken off once a token has opened to carry it; after a failed opening it
            // stays for a later pass, if there is one.
            remaining -= kGoldPerToken;
        }
        if (k + 1 >= count || remaining <= 0) break;
    }
    // Small payouts are filled up with empty tokens: 120 gold uses indexes 0 to 2, and fillers
    // take 3 to 19 in the same delay sequence.
    for (std::int32_t filler = k + 1; filler < kFewestTokens; ++filler) {
        if (TakeItem* token = OpenToken(position)) {
            token->fDelay = step * static_cast<float>(filler);
            token->nKind = TakeItemKind::NOTHING;
            token->fValue = 0.0f;
            token->vTarget = target;
        }
    }
}
