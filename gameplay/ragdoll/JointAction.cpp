/*
 * Remembers where a drag handle sits relative to its figure and brings it back there. `Awake`
 * finds the figure and the handle, and `Start` measures `vOffset`. `Update` and `Reset` both
 * rebuild the rest place as the figure's position plus that offset; `Update` approaches it
 * gradually and `Reset` jumps to it.
 */
#include "gameplay/ragdoll/JointAction.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/MathUtil.h"
#include "gameplay/helpers/JointHelperBehaviour.h"
#include "gameplay/ragdoll/HumanoidBehaviour.h"

// The destructor is pure virtual but still needs a body, because the destructors of derived
// actions call it.
JointAction::~JointAction() = default;

HumanoidBehaviour* JointAction::Figure() const { return m_humanoid.Get(); }

void JointAction::Awake() {
    TransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    m_humanoid = own->GetComponentInParent<HumanoidBehaviour>();
    m_helper = own->GetComponent<JointHelperBehaviour>();
}

void JointAction::Start() {
    HumanoidBehaviour* figure = Figure();
    if (!figure) return;
    // The offset is in world axes, so the rest place follows the figure's position but not its
    // rotation.
    vOffset = GetJointPosition() - figure->GetPosition();
}

void JointAction::Update() {
    HumanoidBehaviour* figure = Figure();
    engine::Transform* handle = Transform();
    if (!figure || !handle) return;
    const engine::Vector3 rest = figure->GetPosition() + vOffset;
    // Clamped so that a long frame cannot carry the handle past its rest place: a weight of 1 at
    // 0.02 s closes 2% of the gap, and a product of 1.2 is held at 1.
    const float k = engine::Math::Clamp01(engine::Time::DeltaTime() * fRestoreWeight);
    handle->SetPosition(engine::Vector3::LerpUnclamped(handle->Position(), rest, k));
}

bool JointAction::OnMove() { return IsActiveAndEnabled(); }

void JointAction::Reset() {
    HumanoidBehaviour* figure = Figure();
    engine::Transform* handle = Transform();
    if (figure && handle) handle->SetPosition(figure->GetPosition() + vOffset);
}

engine::Vector3 JointAction::GetJointPosition() {
    engine::Transform* handle = Transform();
    return handle ? handle->Position() : engine::Vector3();
}

SCOPESHOT_COMPONENT(JointAction, TransformBehaviour) {
    type.Field("fRestoreWeight", &JointAction::fRestoreWeight);
}
