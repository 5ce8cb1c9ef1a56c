#pragma once
/// The launcher's aim guideline: a row of dots 0.35 units apart along its forward axis, from its origin out to the
/// aimed length. The far end is where the missile will fly.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class GuidelineBehaviour : public TransformBehaviour {
public:
    /// The dot template: a hidden child of the guideline (set in the template).
    engine::Ref<engine::GameObject> m_sample;
    /// The dots shown, farthest first.
    std::vector<engine::Ref<TransformBehaviour>> m_dots;

    /// The transform's initialisation, then the dot template hidden.
    void Awake() override;

    /// Dots at `length`, `length` - 0.35, ... down to 0 (none below 0), reusing the shown dots in order and copying
    /// new ones from the template; the dots left over are destroyed.
    void ON(float length);
    /// The far end: the first dot's world position, or zero without dots.
    engine::Vector3 GetEndPoint();

private:
    TransformBehaviour* NewDot();
    bool m_saidNoDot = false;
};
