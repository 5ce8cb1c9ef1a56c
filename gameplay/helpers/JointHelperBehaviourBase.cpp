/*
 * Binds a drag handle to a body part and turns its distance from the figure into a pull on the
 * figure's root. Awake collects the references and puts the handle on its part, and Start then
 * detaches it. A grab runs from OnPush through repeated OnMove steps to OnRelease, with fPush as
 * the remaining strength. OnMove may itself call OnRelease, so callers must expect a step to end
 * the grab.
 */
#include "gameplay/helpers/JointHelperBehaviourBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/MathUtil.h"
#include "gameplay/helpers/JointHelperBehaviour.h"
#include "gameplay/ragdoll/HumanoidBehaviour.h"
#include "gameplay/ragdoll/JointAction.h"
#include "gameplay/ragdoll/JointBehaviour.h"

JointHelperBehaviourBase::~JointHelperBehaviourBase() = default;

void JointHelperBehaviourBase::Awake() {
    // Runs once: an accessor read before the creation step may have run it already.
    if (m_transform) return;
    TransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    // Both parent lookups have to happen here, since Start cuts the handle off from its parents.
    m_humanoid = own->GetComponentInParent<HumanoidBehaviour>();
    m_action = own->GetComponentInParent<JointAction>();
    if (JointBehaviour* part = m_target.Get()) {
        own->Transform()->SetPosition(part->GetPosition());
        // The cast gives null for a handle that is not a JointHelperBehaviour, and that null is
        // what the part receives.
        part->Register(dynamic_cast<JointHelperBehaviour*>(this));
    }
}

void JointHelperBehaviourBase::Start() {
    // A handle left below the figure would be carried along by the root it is pulling, and the gap
    // would not close.
    if (engine::Transform* own = Transform()) own->SetParent(nullptr, true);
}

void JointHelperBehaviourBase::ON() {
    HelperBehaviour::ON();
    if (JointAction* action = m_action.Get()) action->SetEnabled(true);
}

void JointHelperBehaviourBase::OFF() {
    HelperBehaviour::OFF();
    if (JointAction* action = m_action.Get()) action->SetEnabled(false);
}

void JointHelperBehaviourBase::OnPush(tagTouch* /*touch*/) {
    if (HumanoidBehaviour* figure = m_humanoid.Get()) {
        figure->Unphysics();
        figure->Ragdoll(dynamic_cast<JointHelperBehaviour*>(this));
    }
    // Strength is set even without a figure; the next OnMove then finds no root and releases.
    fPush = 1.0f;
}

void JointHelperBehaviourBase::OnMove(float stepTime) {
    HumanoidBehaviour* figure = m_humanoid.Get();
    engine::Transform* handle = Transform();
    engine::Transform* root = figure ? figure->Transform() : nullptr;
    // Without a figure there is nothing to pull: the grab ends as a stretched one would.
    if (!root || !handle) {
        OnRelease();
        return;
    }
    const engine::Vector3 target = handle->Position();
    const float dx = std::fabs(target.x - root->Position().x);
    if (dx >= 3.0f || fPush <= 0.0f) {
        // The call is virtual, so a subclass's own release work also runs when the pull ends from
        // within a step.
        OnRelease();
        return;
    }
    if (stepTime <= 0.0f) stepTime = engine::Time::FixedDeltaTime();
    const float up = engine::Vector3::Dot(root->Up(), engine::Vector3::Up());
    // The result is the share of the gap closed in this step. Upright, with weight 1, strength 1
    // and a step of 0.02 raised to 0.035, the root covers 3.5 percent of it. A figure lying flat
    // or upside down gets the floor of 0.15, which leaves about 0.5 percent, and the clamp
    // prevents overshooting the handle.
    const float k = engine::Math::Clamp01(fWeight * std::max(up, 0.15f) * std::max(stepTime, 0.035f) * fPush);
    const engine::Vector3 from = root->Position();
    root->SetPosition(from + (target - from) * k);
    const float stretched = std::fabs(target.x - root->Position().x);
    // The fade uses the sideways gap left after the move and the frame time, not the step time. A
    // gap of 2 over a 0.02 second frame costs 0.014 of strength; with no sideways gap nothing
    // fades.
    fPush -= engine::Time::DeltaTime() * stretched * 0.35f;
    if (JointAction* action = m_action.Get()) action->OnMove();
}

void JointHelperBehaviourBase::OnRelease() {
    HumanoidBehaviour* figure = m_humanoid.Get();
    if (figure) figure->Onphysics();
    // The strength drops to 0 even when no figure is found, so the base IsPush reports the grab as
    // over.
    fPush = 0.0f;
    if (figure) figure->RagdollReset();
}

bool JointHelperBehaviourBase::IsPush() { return fPush > 0.0f; }

JointBehaviour* JointHelperBehaviourBase::Target() const { return m_target.Get(); }

void JointHelperBehaviourBase::Reset() {
    if (JointAction* action = m_action.Get()) action->Reset();
}

SCOPESHOT_COMPONENT(JointHelperBehaviourBase, HelperBehaviour) {
    type.Field("m_target", &JointHelperBehaviourBase::m_target);
    type.Field("fWeight", &JointHelperBehaviourBase::fWeight);
}
