/*
 * Advances a small state machine per layer of the controller asset and turns the result into one
 * pose for the object's descendants. Restart copies the asset's parameters and layers into
 * m_parameters and m_layers; from then on m_layers and the asset's layer list share indices, which
 * holds only while m_started equals the current asset. Step and Play therefore compare the two and
 * restart on a difference before indexing, while CurrentState returns an empty result instead.
 * Within Step, data goes from state times through transitions to sampled layer poses, which are
 * merged in m_pose and applied once at the end.
 */
#include "engine/render/AnimationController.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "engine/core/math/MathUtil.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ControllerAsset.h"

namespace engine::render {

struct AnimationControllerFields {
    // Only the asset and the speed are described as fields. Parameters and layer states are left
    // out because Restart rebuilds them from the asset.
    static void Describe(TypeBuilder<AnimationController>& type) {
        type.Field("controller", &AnimationController::m_controller);
        type.Field("speed", &AnimationController::m_speed);
        type.Single(SingleRule::Controller);
    }
};

SCOPESHOT_COMPONENT(AnimationController, Component) { AnimationControllerFields::Describe(type); }

namespace {
constexpr int kAny = -1;

// Never returns 0, so callers can divide by it. A missing clip and a clip of length 0 both count
// as one second.
float ClipLength(const ControllerState& s) {
    return s.clip && s.clip->Length() > 0 ? s.clip->Length() : 1.0f;
}
} // namespace

AnimationController::AnimationController() = default;
AnimationController::~AnimationController() = default;

// Restarts only if the asset has not been started yet, so parameters set after an earlier
// SetController keep their values.
void AnimationController::Awake() {
    if (m_controller.Get() != m_started) Restart();
}

// Restarts even when the same asset is passed again, which discards parameter values, layer
// weights and running states.
void AnimationController::SetController(ControllerAsset* controller) {
    m_controller = controller;
    Restart();
}

void AnimationController::Restart() {
    const ControllerAsset* asset = m_controller.Get();
    // Recorded before the null check, so having no asset also counts as started and Step does not
    // restart on each frame. The pointer is only compared, never dereferenced.
    m_started = asset;
    m_parameters.clear();
    m_layers.clear();
    m_binder.SetRoot(Transform());
    m_binder.Clear();
    if (!asset) return;
    for (const ControllerParameter& p : asset->Parameters())
        m_parameters.push_back(Parameter{p.name, static_cast<int>(p.type), p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const ControllerLayer& l : asset->Layers()) {
        LayerState s;
        // A layer without states gets -1, the value that Step, Normalized and CurrentState test
        // before they index the state list.
        s.state = l.states.empty() ? -1 : l.defaultState;
        // m_layers is still empty when the first layer is handled, so that layer gets weight 1
        // whatever the asset says.
        s.weight = m_layers.empty() ? 1.0f : Math::Clamp01(l.weight);
        m_layers.push_back(s);
    }
}

// The first parameter of that name decides: if its type differs the result is nullptr, and the
// search does not go on. GetBool on a trigger's name thus gives false, and SetFloat on an int
// changes nothing.
AnimationController::Parameter* AnimationController::Find(std::string_view name, int type) {
    for (Parameter& p : m_parameters)
        if (p.name == name) return p.type == type ? &p : nullptr;
    return nullptr;
}

const AnimationController::Parameter* AnimationController::Find(std::string_view name, int type) const {
    return const_cast<AnimationController*>(this)->Find(name, type);
}

void AnimationController::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, static_cast<int>(ParameterType::Trigger))) p->b = true;
}
void AnimationController::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, static_cast<int>(ParameterType::Trigger))) p->b = false;
}
bool AnimationController::IsTriggerSet(std::string_view name) const {
    const Parameter* p = Find(name, static_cast<int>(ParameterType::Trigger));
    return p && p->b;
}
bool AnimationController::GetBool(std::string_view name) const {
    const Parameter* p = Find(name, static_cast<int>(ParameterType::Bool));
    return p && p->b;
}
void AnimationController::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(name, static_cast<int>(ParameterType::Bool))) p->b = value;
}
float AnimationController::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name, static_cast<int>(ParameterType::Float));
    return p ? p->f : 0.0f;
}
void AnimationController::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Find(name, static_cast<int>(ParameterType::Float))) p->f = value;
}
int AnimationController::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name, static_cast<int>(ParameterType::Int));
    return p ? p->i : 0;
}
void AnimationController::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Find(name, static_cast<int>(ParameterType::Int))) p->i = value;
}

float AnimationController::LayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0.0f;
    return m_layers[static_cast<std::size_t>(layer)].weight;
}

void AnimationController::SetLayerWeight(int layer, float weight) {
    // Layer 0 is refused along with unknown layers, because it is the base the others are laid
    // over and Step does not read its weight.
    if (layer <= 0 || layer >= LayerCount()) return;
    m_layers[static_cast<std::size_t>(layer)].weight = Math::Clamp01(weight);
}

// Parameters are left alone, so a trigger that is already set can still fire a transition out of
// the new state in the next Step.
void AnimationController::Play(std::string_view state, int layer) {
    if (m_controller.Get() != m_started) Restart();
    const ControllerAsset* asset = m_controller.Get();
    if (!asset || layer < 0 || layer >= LayerCount()) return;
    const int index = asset->Layers()[static_cast<std::size_t>(layer)].FindState(state);
    if (index < 0) return;
    LayerState& s = m_layers[static_cast<std::size_t>(layer)];
    s.state = index;
    s.time = 0;
    // Dropping the target is what ends a cross-fade. nextTime may stay stale, since it is zeroed
    // when the next fade begins.
    s.next = -1;
    s.fade = s.fadeDuration = 0;
}

// The result is not wrapped: 3 s into a 2 s clip gives 1.5. Precondition: layer is a valid index
// into the started asset, as only the state is checked here.
float AnimationController::Normalized(int layer, int state, float time) const {
    const ControllerAsset* asset = m_controller.Get();
    if (!asset || state < 0) return 0;
    const auto& states = asset->Layers()[static_cast<std::size_t>(layer)].states;
    return time / ClipLength(states[static_cast<std::size_t>(state)]);
}

AnimatorStateInfo AnimationController::CurrentState(int layer) const {
    AnimatorStateInfo info;
    const ControllerAsset* asset = m_controller.Get();
    // With a replaced asset that has not been started yet, m_layers still describes the old one,
    // and its state indices could miss in the new state list.
    if (!asset || asset != m_started || layer < 0 || layer >= LayerCount()) return info;
    const LayerState& s = m_layers[static_cast<std::size_t>(layer)];
    if (s.state < 0) return info;
    const ControllerState& st = asset->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(s.state)];
    info.name = st.name;
    info.length = ClipLength(st);
    info.normalizedTime = s.time / info.length;
    return info;
}

bool AnimationController::IsInTransition(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return false;
    return m_layers[static_cast<std::size_t>(layer)].next >= 0;
}

// All conditions must hold, so an empty list is true and the transition then depends on its exit
// time alone. A condition on an unknown parameter fails the whole transition.
bool AnimationController::ConditionsHold(const ControllerTransition& t) const {
    for (const TransitionCondition& c : t.conditions) {
        const Parameter* p = nullptr;
        for (const Parameter& q : m_parameters)
            if (q.name == c.parameter) p = &q;
        if (!p) return false;
        const auto type = static_cast<ParameterType>(p->type);
        // Each type is reduced to a float so that one switch serves them all; bools and triggers
        // become 1 or 0. If on an int of 3 therefore holds, as does Greater with threshold 0.5 on
        // a set trigger.
        const float value = type == ParameterType::Float ? p->f : type == ParameterType::Int ? static_cast<float>(p->i)
                                                                                           : (p->b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
        case ConditionMode::If: ok = value != 0; break;
        case ConditionMode::IfNot: ok = value == 0; break;
        case ConditionMode::Greater: ok = value > c.threshold; break;
        case ConditionMode::Less: ok = value < c.threshold; break;
        case ConditionMode::Equals: ok = value == c.threshold; break;
        case ConditionMode::NotEqual: ok = value != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Fills out with the state's pose at an unwrapped time. The caller must pass valid indices and
// have an asset; a state without clip leaves the pose empty.
void AnimationController::SampleState(int layer, int state, float time, PoseBinder::Pose& out) {
    out.clear();
    const ControllerAsset* asset = m_controller.Get();
    const ControllerState& s = asset->Layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    if (!s.clip) return;
    const float length = s.clip->Length();
    float t = time;
    // The state's own loop flag decides here, not the clip's. At 5 s in a 2 s clip, a looping
    // state samples 1 s and any other holds at 2 s. Negative times, which a negative speed can
    // produce, sample the start. Length 0 is kept away from fmod, which would return NaN.
    if (length > 0) t = s.loop ? std::fmod(std::max(0.0f, time), length) : Math::Clamp(time, 0.0f, length);
    m_binder.Sample(*s.clip, t, out);
}

void AnimationController::Step(float deltaTime) {
    if (m_controller.Get() != m_started) Restart();
    const ControllerAsset* asset = m_controller.Get();
    if (!asset) return;
    // The root is set again on every step, ahead of any sampling or writing through the binder.
    m_binder.SetRoot(Transform());
    const float dt = deltaTime * m_speed;
    m_pose.clear();
    for (int li = 0; li < LayerCount(); ++li) {
        LayerState& s = m_layers[static_cast<std::size_t>(li)];
        const ControllerLayer& layer = asset->Layers()[static_cast<std::size_t>(li)];
        // A layer without states is skipped and adds nothing to the pose.
        if (s.state < 0) continue;
        s.time += dt * layer.states[static_cast<std::size_t>(s.state)].speed;
        if (s.next >= 0) {
            s.nextTime += dt * layer.states[static_cast<std::size_t>(s.next)].speed;
            // The fade runs on the controller's speed but not on the speeds of the two states, so
            // a slow state does not lengthen its transition.
            s.fade += dt;
            if (s.fade >= s.fadeDuration) {
                s.state = s.next;
                // The target has been advancing during the fade, so its time is carried over;
                // starting from 0 would make the motion jump.
                s.time = s.nextTime;
                s.next = -1;
                s.fade = s.fadeDuration = 0;
            }
        }
        // Transitions are looked at only outside a cross-fade, so a fade cannot be interrupted by
        // another and a trigger set meanwhile waits. A fade that landed just above lets the new
        // state fire in the same step.
        if (s.next < 0) {
            const ControllerTransition* fired = nullptr;
            // "Any" transitions are looked at before those of the current state.
            for (int pass = 0; pass < 2 && !fired; ++pass)
                for (const ControllerTransition& t : layer.transitions) {
                    // Pass 0 keeps only the "Any" transitions and pass 1 only the others. Inside a
                    // pass the asset's order decides.
                    if ((pass == 0) != (t.from == kAny)) continue;
                    if (pass == 1 && t.from != s.state) continue;
                    // Without this test an "Any" transition whose conditions stay true would enter
                    // its own target again and again, holding it at its start.
                    if (t.from == kAny && t.to == s.state && !t.canTransitionToSelf) continue;
                    // Exit time is a fraction of the clip: 0.9 on a 2 s clip opens at 1.8 s. As
                    // the time is not wrapped, it stays open in later loops.
                    if (t.hasExitTime && Normalized(li, s.state, s.time) < t.exitTime) continue;
                    if (!ConditionsHold(t)) continue;
                    fired = &t;
                    break;
                }
            if (fired) {
                // Parameters are shared by the layers, so a trigger used up here is no longer set
                // for the layers that follow in this same step.
                for (const TransitionCondition& c : fired->conditions)
                    if (Parameter* p = Find(c.parameter, static_cast<int>(ParameterType::Trigger))) p->b = false;
                // A duration of 0 or less switches at once and never sets next, which keeps
                // fadeDuration above 0 in the division below.
                if (fired->duration <= 0) {
                    s.state = fired->to;
                    s.time = 0;
                } else {
                    s.next = fired->to;
                    s.nextTime = 0;
                    s.fade = 0;
                    s.fadeDuration = fired->duration;
                }
            }
        }
        SampleState(li, s.state, s.time, m_layerPose);
        if (s.next >= 0) {
            SampleState(li, s.next, s.nextTime, m_scratch);
            // With a duration of 0.25 s and steps of 0.125 s, the weight is 0 in the step that
            // fires and 0.5 in the next; the one after lands the fade and does not blend.
            // m_layerPose is both input and output.
            m_binder.Blend(m_layerPose, m_scratch, Math::Clamp01(s.fade / s.fadeDuration), m_layerPose);
        }
        // The first layer's pose is copied whole and the later ones go over it in index order, so
        // reordering layers changes the result.
        if (li == 0) m_pose = m_layerPose;
        else m_binder.Override(m_pose, m_layerPose, s.weight);
    }
    // Bones are written once, after all layers are merged, so no half-blended pose reaches them.
    m_binder.Apply(m_pose);
}

ControllerAsset* AnimationController::Controller() const { return m_controller.Get(); }

} // namespace engine::render
