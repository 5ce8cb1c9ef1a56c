#pragma once
/// Creates particle and impact effects from object templates and keeps a registry of the live ones, so that the
/// stage can remove every leftover effect when it starts (`DestroyAll`).
///
/// Every `Spawn` returns the new effect's transform, or none; a template given by path is an object template from
/// the shipped resources, and an empty path or one that names no template spawns nothing. Positions and rotations
/// are world values. Every spawned object is registered exactly once.
///
/// Deliberate: `Register` appends whatever it is given, so registering one object twice lists it twice,
/// and `Unregister` removes only the first entry.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "framework/effects/EffectBehaviour.h"

class EffectSpawner {
public:
    /// The registered effects in registration order; a destroyed one reads as missing until it leaves.
    inline static std::vector<engine::Ref<EffectBehaviour>> m_effects;

    /// Under `parent` (none: the top level), at the template's own placement relative to it.
    static engine::Transform* Spawn(engine::Transform* parent, const engine::GameObject* original);
    /// At `position`, identity rotation, at the top level.
    static engine::Transform* Spawn(const engine::Vector3& position, const std::string& path);
    /// At `position`, identity rotation, at the top level. Offered.
    static engine::Transform* Spawn(const engine::Vector3& position, const engine::GameObject* original);
    /// Under `parent`, at the template's own placement relative to it. Offered.
    static engine::Transform* Spawn(engine::Transform* parent, const std::string& path);
    /// At `position` under `parent`, identity rotation. Offered.
    static engine::Transform* Spawn(engine::Transform* parent, const engine::Vector3& position,
                                    const std::string& path);
    /// At `position` with the rotation of Euler angles `euler` (degrees), at the top level. Offered.
    static engine::Transform* Spawn(const engine::Vector3& position, const engine::Vector3& euler,
                                    const std::string& path);
    /// At `position` with the rotation of `euler` (degrees), under `parent`. Offered.
    static engine::Transform* Spawn(engine::Transform* parent, const engine::Vector3& position,
                                    const engine::Vector3& euler, const std::string& path);
    /// At `position` with `rotation`, under `parent`. Offered.
    static engine::Transform* Spawn(engine::Transform* parent, const engine::Vector3& position,
                                    const engine::Quaternion& rotation, const std::string& path);

    /// Adds an `EffectBehaviour` to `object` when it carries none and appends it to the registry; nothing when
    /// either argument is missing.
    static void Register(engine::Transform* transform, engine::GameObject* object);
    /// Removes the first entry of `effect`; nothing for none or an effect not listed.
    static void Unregister(EffectBehaviour* effect);
    /// Destroys the object of every registered effect that still exists (at the end of the frame), then empties
    /// the registry.
    static void DestroyAll();

private:
    static const engine::GameObject* Template(const std::string& path);
    static engine::Transform* Registered(engine::Transform* spawned);
};
