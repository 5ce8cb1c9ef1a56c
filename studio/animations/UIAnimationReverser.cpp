/*
 * Walks the list in order and either starts each present animation in reverse or toggles its
 * object, which goes through that animation's OnDisable and OnEnable.
 */
#include "studio/animations/UIAnimationReverser.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "studio/animations/UIAnimation.h"

namespace Ardentix::Standard {

void UIAnimationReverser::StartAnimation() {
    // An entry whose element is inactive stays as it is, because UIAnimation::StartAnimation
    // returns early for it.
    for (const auto& entry : animations)
        if (UIAnimation* animation = entry.Get()) animation->StartAnimation(true, false, nullptr);
}

void UIAnimationReverser::StopAnimation() {
    for (const auto& entry : animations) {
        UIAnimation* animation = entry.Get();
        if (!animation) continue;
        engine::GameObject* object = animation->GameObject();
        // Off comes first, so that a scale hidden for a delay is given back and the object ends up
        // active.
        object->SetActive(false);
        object->SetActive(true);
    }
}

SCOPESHOT_COMPONENT(UIAnimationReverser, engine::Component) {
    type.Field("animations", &UIAnimationReverser::animations);
    type.Method("StartAnimation", &UIAnimationReverser::StartAnimation);
    type.Method("StopAnimation", &UIAnimationReverser::StopAnimation);
}

} // namespace Ardentix::Standard
