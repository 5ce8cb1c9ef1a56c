#pragma once
/// The player's launcher: while the player aims it shows the guideline in front of the muzzle, and it fires a
/// missile toward the guideline's far end.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "framework/shell/TransformBehaviour.h"

class GuidelineBehaviour;
class MuzzleBehaviour;

class LuancherBehaviour : public TransformBehaviour {
public:
    /// The first muzzle among the launcher's active children.
    engine::Ref<MuzzleBehaviour> m_muzzle;
    /// The guideline shown, or none.
    engine::Ref<GuidelineBehaviour> m_guideline;
    /// The shortest and longest guideline length in units, in either order (set on the component).
    engine::Vector2 vRange{1.0f, 10.0f};
    /// The missile template to fire (set on the component).
    engine::Ref<engine::GameObject> m_missile;

    /// The transform's initialisation, then the muzzle.
    void Awake() override;

    /// Shown: copies the "Guideline" template at the muzzle when none is shown, lays it out to the larger of the
    /// shortest length and the range times `factor`, and keeps it at the muzzle. Hidden: destroys the shown one.
    void Guideline(bool show, float factor);
    /// A missile at the muzzle aimed at the guideline's far end (the world origin without a guideline), the fire
    /// effect pointing backwards, and the guideline hidden.
    void Fire();

private:
    MuzzleBehaviour* Muzzle();
    bool m_noGuideline = false;
    bool m_saidNoMuzzle = false;
};
