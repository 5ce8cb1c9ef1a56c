#pragma once
/// A contestant of the arena and race modes: a humanoid character with a name, a country flag and a floating name
/// tag. Opponents draw their name and country once, on first request, and keep them.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "gameplay/characters/CharacterBehaviour.h"

class HostInfoBehaviour;

namespace engine::render {
class Sprite;
}

class HostBehaviourBase : public CharacterBehaviour {
public:
    /// Abstract: hosts carry `HostBehaviour` or `PlayerBehaviour`.
    ~HostBehaviourBase() override = 0;

    /// The host's name tag: the first one among its children, inactive ones included.
    engine::Ref<HostInfoBehaviour> m_hostInfo;
    /// A score slot nothing writes.
    std::int32_t m_score = 0;
    /// The country drawn for this host; empty until first asked.
    std::string m_countryName;
    /// The name drawn for this host; empty until first asked.
    std::string m_name;

    /// Runs once: the character's initialisation, then the name tag.
    void Awake() override;

    /// Play started (the stage calls it for every registered host): shows the name tag when there is one.
    virtual void OnStart();
    /// The flag of this host's country, drawn once; none when no flag is found.
    virtual engine::render::Sprite* GetCountrySprite();
    /// This host's name, drawn once.
    virtual std::string GetName();
    /// `m_score`.
    virtual std::int32_t GetScore();
    /// This host is the player.
    bool IsPlayer() const;
    /// `m_hostInfo`.
    HostInfoBehaviour* HostInfo() const;
};
