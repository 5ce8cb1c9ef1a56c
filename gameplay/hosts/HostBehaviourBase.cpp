/*
 * Gives a contestant its name tag, name and flag. Name and country are drawn on first request and
 * stored in the object, so every later request on the same host shows the same identity.
 */
#include "gameplay/hosts/HostBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "gameplay/tags/HostInfoBehaviour.h"
#include "studio/managers/IoGameManager.h"

// A pure virtual destructor still needs this body, because the destructors of derived classes call
// it.
HostBehaviourBase::~HostBehaviourBase() = default;

void HostBehaviourBase::Awake() {
    if (m_transform) return;
    CharacterBehaviour::Awake();
    if (engine::GameObject* own = GameObject()) m_hostInfo = own->GetComponentInChildren<HostInfoBehaviour>(true);
}

void HostBehaviourBase::OnStart() {
    if (HostInfoBehaviour* tag = m_hostInfo.Get()) tag->Active();
}

engine::render::Sprite* HostBehaviourBase::GetCountrySprite() {
    // Emptiness is the only sign that nothing has been drawn yet, so clearing the string makes the
    // next call draw a new country.
    if (m_countryName.empty()) m_countryName = Ardentix::Standard::IoGameManager::GetRandomCountryName();
    return Ardentix::Standard::IoGameManager::GetCountryFlag(m_countryName);
}

std::string HostBehaviourBase::GetName() {
    if (m_name.empty()) m_name = Ardentix::Standard::IoGameManager::GetRandomName();
    return m_name;
}

std::int32_t HostBehaviourBase::GetScore() { return m_score; }

bool HostBehaviourBase::IsPlayer() const {
    // Without a live player the left side is null and the answer is false.
    return static_cast<const HostBehaviourBase*>(PlayerBehaviour::Get()) == this;
}

HostInfoBehaviour* HostBehaviourBase::HostInfo() const { return m_hostInfo.Get(); }

SCOPESHOT_COMPONENT(HostBehaviourBase, CharacterBehaviour) {}
