/*
 * Offers payout and celebration as separate calls, so the wheel view can play the effect on a cell
 * without gold while it queues the challenge itself.
 */
#include "interface/roulette/RouletteRewardSection.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "interface/wallet/GoldStore.h"

void RouletteRewardSection::Take() {
    engine::Transform* own = Transform();
    if (!own) return;
    GoldStore::SpawnCoins(own->Position(), nGold);
}

void RouletteRewardSection::Effect() {
    engine::render::ParticleSystem* particle = m_particle.Get();
    if (!particle) return;
    // Activated before Play, because an effect on an inactive object would not show.
    if (engine::GameObject* object = particle->GameObject()) object->SetActive(true);
    particle->Play();
}

SCOPESHOT_COMPONENT(RouletteRewardSection, TransformBehaviour) {
    type.Field("nGold", &RouletteRewardSection::nGold);
    type.Field("m_particle", &RouletteRewardSection::m_particle);
}
