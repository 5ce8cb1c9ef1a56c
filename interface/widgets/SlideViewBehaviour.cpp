/*
 * Moves a view between its home position and a place one canvas width to the side by giving
 * targets to a `TranslateBehaviour` on the same object. `Awake` finds or adds that mover and
 * records home, and `Start` triggers the first `In`. `state` keeps a repeated request from
 * restarting a slide, and each slide sets the mover's `allowDestroy` to say whether the view may
 * end on arrival.
 */
#include "interface/widgets/SlideViewBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Vector3.h"
#include "framework/util/ScreenScale.h"

const std::vector<std::pair<const char*, SlideDirection>>& engine::EnumNames<SlideDirection>::Table() {
    static const std::vector<std::pair<const char*, SlideDirection>> names{{"NOTHING", SlideDirection::NOTHING},
                                                                           {"RIGHT", SlideDirection::RIGHT},
                                                                           {"LEFT", SlideDirection::LEFT},
                                                                           {"END", SlideDirection::END}};
    return names;
}

void SlideViewBehaviour::Awake() {
    if (m_created) return;
    m_created = true;
    ViewBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    m_translate = own->GetComponent<TranslateBehaviour>();
    // Only an added mover gets these settings; one already on the object keeps its own.
    if (!m_translate) {
        TranslateBehaviour* mover = own->AddComponent<TranslateBehaviour>();
        mover->isAnchored = true;
        mover->fSpeed = 3.0f;
        m_translate = mover;
    }
    // Home has to be read before `In` moves the view off screen, or the slide would end where it
    // starts.
    if (engine::ui::RectTransform* rect = _RectTransform()) vHome = rect->AnchoredPosition();
}

void SlideViewBehaviour::Start() {
    if (nDirection != SlideDirection::NOTHING) In();
}

void SlideViewBehaviour::In() {
    if (!m_created) Awake();
    TranslateBehaviour* mover = m_translate.Get();
    if (!mover || nDirection == SlideDirection::NOTHING || state == FadeDirection::IN) return;
    // Only the first slide jumps to the off-screen start; an `In` after an `Out` continues from
    // wherever the view is. On a canvas 1080 wide, a `LEFT` view starts at x = -1080 and a `RIGHT`
    // one at x = 1080, both at their present y.
    if (state == FadeDirection::NOTHING) {
        const float width = ScreenScale::CanvasWidth();
        engine::Vector3 start = mover->GetPosition();
        if (nDirection == SlideDirection::LEFT) start.x = -width;
        if (nDirection == SlideDirection::RIGHT) start.x = width;
        mover->ApplyPosition(start);
    }
    // Duration -1 and power 0 keep the mover's own speed and easing.
    mover->ON(engine::Vector3(vHome.x, vHome.y, 0.0f), -1.0f, 0.0f);
    // Withdraws the permission an earlier `Out` gave, which would otherwise still hold when the
    // view reaches home.
    mover->allowDestroy = false;
    state = FadeDirection::IN;
}

void SlideViewBehaviour::Out(SlideDirection direction) {
    if (direction == SlideDirection::NOTHING) direction = nDirection;
    TranslateBehaviour* mover = m_translate.Get();
    if (direction == SlideDirection::NOTHING || !mover || state == FadeDirection::OUT) return;
    const float width = ScreenScale::CanvasWidth();
    // The present y becomes the target's y, so the view leaves horizontally.
    const engine::Vector3 current = mover->GetPosition();
    if (direction == SlideDirection::LEFT) mover->ON(engine::Vector3(-width, current.y, 0.0f), -1.0f, 0.0f);
    if (direction == SlideDirection::RIGHT) mover->ON(engine::Vector3(width, current.y, 0.0f), -1.0f, 0.0f);
    mover->allowDestroy = true;
    state = FadeDirection::OUT;
}

SCOPESHOT_COMPONENT(SlideViewBehaviour, ViewBehaviour) {
    type.RequiresRect();
    type.Field("nDirection", &SlideViewBehaviour::nDirection);
    type.Method("In", &SlideViewBehaviour::In);
    type.Method("Out", &SlideViewBehaviour::Out);
}
