#pragma once
/// Root of the game's component chain: caches the component's own scene object. The cache fills in the creation
/// step, or earlier when the accessor is read first; in that case the accessor runs the most-derived creation step
/// itself, so a subclass's creation step may run more than once and must only fill what is still empty.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GameObjectBehaviour : public engine::Component {
public:
    /// Abstract: content places a subclass, never this class.
    ~GameObjectBehaviour() override = 0;

    /// The creation step: caches the own scene object while nothing is cached.
    void Awake() override;

    /// The cached scene object; runs the (most-derived) creation step first when nothing is cached yet.
    engine::GameObject* GameObject();

protected:
    engine::Ref<engine::GameObject> m_gameObject;
};
