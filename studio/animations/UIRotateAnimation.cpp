#include "studio/animations/UIRotateAnimation.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Ardentix::Standard {

void UIRotateAnimation::Awake() {
    rectTrans = dynamic_cast<engine::ui::RectTransform*>(Transform());
    initAngleZ = Transform()->LocalEulerAngles().z;
}

bool UIRotateAnimation::CheckInitState() { return Transform()->LocalEulerAngles().z == initAngleZ; }

engine::Routine UIRotateAnimation::AnimateRoutine(bool /*reverse*/, bool fromCurState, engine::Action<> endAction) {
    engine::Transform* t = Transform();
    if (delayTime != 0.0f) {
        // Every delayed run gives back the scale it found, hidden meanwhile or not.
        const engine::Vector3 saved = t->LocalScale();
        if (hideUntilDelay) HideForDelay();
        co_await DelayWait();
        EndHide();
        t->SetLocalScale(saved);
    }
    float angle = fromCurState ? t->LocalEulerAngles().z : initAngleZ;
    float elapsed = 0.0f;
    while (!(animTime > 0.0f && elapsed >= animTime)) {
        // Deliberate: the turn always advances on real time, whatever `useRealTime` says for the duration.
        angle += engine::Time::UnscaledDeltaTime() * rotateSpeed;
        t->SetLocalEulerAngles({0.0f, 0.0f, angle});
        co_await engine::Wait::NextFrame();
        elapsed += FrameTime();
    }
    t->SetLocalEulerAngles({0.0f, 0.0f, animTime * rotateSpeed});
    FinishRun(endAction);
}

SCOPESHOT_COMPONENT(UIRotateAnimation, UIAnimation) {
    type.Field("rotateSpeed", &UIRotateAnimation::rotateSpeed);
    type.RequiresRect();
}

} // namespace Ardentix::Standard
