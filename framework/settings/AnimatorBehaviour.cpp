/*
 * Gives callers one place to drive an animation controller that may sit on a child and may turn up
 * late. Most calls fetch it through `Animator`, which searches when `m_animator` is empty and
 * keeps what it finds. `Play` records the state name in `m_playing`, and `IsEnd` later compares
 * the controller's current state with that name. The boxed variants check the argument's type,
 * then hand on to the plain methods.
 */
#include "framework/settings/AnimatorBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ControllerAsset.h"

void AnimatorBehaviour::Awake() {
    TransformBehaviour::Awake();
    if (!m_animator)
        if (engine::GameObject* own = GameObject())
            m_animator = own->GetComponentInChildren<engine::render::AnimationController>(false);
}

void AnimatorBehaviour::Start() {
    // Goes through `Play`, so a different state played before this point gives way to the default
    // one.
    if (!DefaultAnimationName.empty()) Play(DefaultAnimationName, 1.0f);
}

engine::render::AnimationController* AnimatorBehaviour::Animator() {
    if (!m_animator)
        if (engine::GameObject* own = GameObject()) {
            m_animator = own->GetComponentInChildren<engine::render::AnimationController>(false);
            // Tried second so that a controller on an active object wins. While neither search
            // succeeds, both run again at every call, which lets a controller added later be
            // found.
            if (!m_animator) m_animator = own->GetComponentInChildren<engine::render::AnimationController>(true);
        }
    return m_animator.Get();
}

void AnimatorBehaviour::Play(std::string_view name, float speed) {
    // The repeat check lets callers ask for the same state every frame without restarting it. To
    // replay a state, another name has to be played in between.
    if (name.empty() || name == m_playing) return;
    // Recorded before the look-up, so a name asked for without a controller is also turned away as
    // a repeat once one appears.
    m_playing = name;
    if (engine::render::AnimationController* animator = Animator()) {
        // The default state is started first and the named one straight after it, in the same
        // call. When `name` is the default itself, both calls start the same state.
        animator->Play(DefaultAnimationName);
        animator->Play(name);
        animator->SetSpeed(speed);
    }
}

void AnimatorBehaviour::ON(std::string_view name) { Play(name, 1.0f); }

void AnimatorBehaviour::Default() { Play(DefaultAnimationName, 1.0f); }

void AnimatorBehaviour::funcPlay(engine::BoxPtr wParam, engine::BoxPtr) {
    if (engine::Box::IsExactly<std::string>(wParam)) Play(engine::Box::As<std::string>(wParam), 1.0f);
}

void AnimatorBehaviour::Trigger(std::string_view name) {
    if (name.empty()) return;
    if (engine::render::AnimationController* animator = Animator()) animator->SetTrigger(name);
}

void AnimatorBehaviour::ResetTrigger(std::string_view name) {
    if (name.empty()) return;
    if (engine::render::AnimationController* animator = Animator()) animator->ResetTrigger(name);
}

void AnimatorBehaviour::Bool(std::string_view name, bool value) {
    if (name.empty()) return;
    if (engine::render::AnimationController* animator = Animator()) animator->SetBool(name, value);
}

bool AnimatorBehaviour::IsBool(std::string_view name) {
    if (name.empty()) return false;
    engine::render::AnimationController* animator = Animator();
    return animator && animator->GetBool(name);
}

void AnimatorBehaviour::funcBool(engine::BoxPtr wParam, engine::BoxPtr lParam) {
    if (!engine::Box::IsExactly<std::string>(wParam)) return;
    // The flag is optional: a box holding only a name switches the parameter on, and switching it
    // off takes an explicit false.
    const bool value = engine::Box::IsExactly<bool>(lParam) ? engine::Box::As<bool>(lParam) : true;
    Bool(engine::Box::As<std::string>(wParam), value);
}

float AnimatorBehaviour::Float(std::string_view name) {
    if (name.empty()) return 0.0f;
    engine::render::AnimationController* animator = Animator();
    // A 0 may be the parameter's real value or mean that no controller was found; the caller can't
    // tell which.
    return animator ? animator->GetFloat(name) : 0.0f;
}

void AnimatorBehaviour::Float(std::string_view name, float value) {
    if (name.empty()) return;
    engine::render::AnimationController* animator = Animator();
    // The comparison is exact, with no tolerance: 0.5 over 0.5 is skipped, while 0.5001 over 0.5
    // is written.
    if (animator && animator->GetFloat(name) != value) animator->SetFloat(name, value);
}

std::int32_t AnimatorBehaviour::Int(std::string_view name) {
    if (name.empty()) return 0;
    engine::render::AnimationController* animator = Animator();
    return animator ? animator->GetInteger(name) : 0;
}

void AnimatorBehaviour::Int(std::string_view name, std::int32_t value) {
    if (name.empty()) return;
    engine::render::AnimationController* animator = Animator();
    if (animator && animator->GetInteger(name) != value) animator->SetInteger(name, value);
}

float AnimatorBehaviour::Speed() {
    engine::render::AnimationController* animator = Animator();
    return animator ? animator->Speed() : 0.0f;
}

void AnimatorBehaviour::Speed(float value) {
    if (engine::render::AnimationController* animator = Animator()) animator->SetSpeed(value);
}

void AnimatorBehaviour::funcSetSpeed(engine::BoxPtr wParam, engine::BoxPtr) {
    // Another boxed type, such as an integer 2, is ignored rather than converted.
    if (engine::Box::IsExactly<float>(wParam)) Speed(engine::Box::As<float>(wParam));
}

bool AnimatorBehaviour::Set(engine::render::ControllerAsset* controller) {
    engine::render::AnimationController* animator = Animator();
    if (!controller || !animator) return false;
    // `m_playing` is left as it was, so after the swap `Play` still treats the last name as a
    // repeat.
    animator->SetController(controller);
    return true;
}

bool AnimatorBehaviour::IsName(std::string_view name) {
    if (name.empty()) return false;
    engine::render::AnimationController* animator = Animator();
    return animator && animator->CurrentState(0).IsName(name);
}

float AnimatorBehaviour::GetNormalizeTime() {
    engine::render::AnimationController* animator = Animator();
    return animator ? animator->CurrentState(0).normalizedTime : 0.0f;
}

bool AnimatorBehaviour::IsEnd() {
    engine::render::AnimationController* animator = Animator();
    // Without a controller the answer stays false, so code that waits for the end needs another
    // way out.
    if (!animator) return false;
    // With "Run" last played: at 0.4 in "Run" the answer is false, at 1.0 it is true, and at 0.4
    // in some other state it is true as well.
    return GetNormalizeTime() >= 1.0f || !animator->CurrentState(0).IsName(m_playing);
}

void AnimatorBehaviour::SetLayerWaeight(std::int32_t layer, float weight) {
    engine::render::AnimationController* animator = Animator();
    if (!animator) return;
    animator->SetLayerWeight(layer, weight);
    // Written at each call that finds a controller, even when the weight is unchanged, so a call
    // per frame fills the log.
    engine::Log::Info(animator->GameObject()->Name() + " (" + animator->TypeName() + ")");
}

void AnimatorBehaviour::Active() {
    // The controller is a separate component, possibly on a child, so it needs its own switch
    // beside this one's.
    if (engine::render::AnimationController* animator = Animator()) animator->SetEnabled(true);
    SetEnabled(true);
}

void AnimatorBehaviour::Inactive() {
    if (engine::render::AnimationController* animator = Animator()) animator->SetEnabled(false);
    SetEnabled(false);
}

void AnimatorBehaviour::SetEnabled(bool enabled) {
    // Names the base explicitly, since a plain `SetEnabled` here would recurse.
    if (Enabled() != enabled) engine::Component::SetEnabled(enabled);
}

SCOPESHOT_COMPONENT(AnimatorBehaviour, TransformBehaviour) {
    type.Field("DefaultAnimationName", &AnimatorBehaviour::DefaultAnimationName);
    type.Method("ON", &AnimatorBehaviour::ON);
    type.Method("Default", &AnimatorBehaviour::Default);
    type.Method("Trigger", &AnimatorBehaviour::Trigger);
    type.Method("ResetTrigger", &AnimatorBehaviour::ResetTrigger);
    type.Method("Active", &AnimatorBehaviour::Active);
    type.Method("Inactive", &AnimatorBehaviour::Inactive);
}
