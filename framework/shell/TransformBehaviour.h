#pragma once
/// Base of most of the game's components: caches the own transform next to the scene object.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/shell/GameObjectBehaviour.h"

class TransformBehaviour : public GameObjectBehaviour {
public:
    /// The creation step: the scene object's step, then caches the own transform while nothing is cached.
    void Awake() override;

    /// The cached transform; runs the (most-derived) creation step first when nothing is cached yet.
    engine::Transform* Transform();

protected:
    engine::Ref<engine::Transform> m_transform;
};
