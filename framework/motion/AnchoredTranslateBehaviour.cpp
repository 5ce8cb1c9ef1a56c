/*
 * Supplies the end points and the drawing step of a tween whose timing runs in `MotionBehaviour`.
 * `ON` sets `vFrom` and `vTo` and calls `Play`; the base then calls `Apply` with the progress.
 * Both go through `Rect`, which finds the rectangle on demand.
 */
#include "framework/motion/AnchoredTranslateBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
constexpr float kPi = 3.1415927f;
}

void AnchoredTranslateBehaviour::Awake() {
    MotionBehaviour::Awake();
    m_rectTransform = dynamic_cast<engine::ui::RectTransform*>(engine::Component::Transform());
}

engine::ui::RectTransform* AnchoredTranslateBehaviour::Rect() {
    if (engine::ui::RectTransform* rect = m_rectTransform.Get()) return rect;
    // Not created yet (an inactive object): the rectangle is the same one the creation step would cache.
    m_rectTransform = dynamic_cast<engine::ui::RectTransform*>(engine::Component::Transform());
    if (engine::ui::RectTransform* rect = m_rectTransform.Get()) return rect;
    if (!m_missingLogged) {
        // Remembered because `Apply` can come here every frame.
        m_missingLogged = true;
        engine::GameObject* own = GameObject();
        engine::Log::Warning("AnchoredTranslateBehaviour: no interface rectangle on " +
                             (own ? own->Name() : std::string("(none)")) + "; the anchored tween is skipped");
    }
    return nullptr;
}

void AnchoredTranslateBehaviour::ON(const engine::Vector2& target, float duration, float power, float delayTime) {
    engine::ui::RectTransform* rect = Rect();
    if (!rect) return;
    const engine::Vector2 current = rect->AnchoredPosition();
    vFrom = engine::Vector3(current.x, current.y, 0.0f);
    vTo = engine::Vector3(target.x, target.y, 0.0f);
    // The end points must be set by now: with a duration of 0, `Play` calls `Apply` at once.
    Play(duration, power, delayTime, MotionEndAction::NOTHING);
}

// With `fPower` 2 and `fTime` 0.5 the base passes 0.25, the power here makes it 0.0625, and the
// sine gives about 0.098, so the rectangle has covered about a tenth of the way. At progress 1 it
// stands on `vTo`.
void AnchoredTranslateBehaviour::Apply(float progress) {
    engine::ui::RectTransform* rect = Rect();
    if (!rect) return;
    // Deliberate: the base already raised the progress to the exponent, so it applies twice here.
    const float eased = std::clamp(std::sin(std::pow(progress, fPower) * kPi / 2.0f), 0.0f, 1.0f);
    const engine::Vector3 at = vFrom + (vTo - vFrom) * eased;
    rect->SetAnchoredPosition(engine::Vector2(at.x, at.y));
}

SCOPESHOT_COMPONENT(AnchoredTranslateBehaviour, MotionBehaviour) {
    type.Field("vFrom", &AnchoredTranslateBehaviour::vFrom);
    type.Field("vTo", &AnchoredTranslateBehaviour::vTo);
}
