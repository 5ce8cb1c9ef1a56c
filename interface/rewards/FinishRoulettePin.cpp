/*
 * Swings the pin along a sine wave, computing x afresh from the game clock in each update, so
 * uneven frames add no drift. The roulette reads the result through `GetPosition` and disables
 * this component to freeze it.
 */
#include "interface/rewards/FinishRoulettePin.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "interface/rewards/FinishRoulette.h"

// The swing is centred on x = 0: a width of 400 gives -200 to 200, and at speed 1 the right end
// comes at about 1.57 s.
float FinishRoulettePin::SwingX(double time, float speed, float width) {
    // The phase counts from the application's start, not from the view's opening (deliberate).
    return std::sin(static_cast<float>(time) * speed) * (width / 2.0f);
}

engine::Vector2 FinishRoulettePin::GetPosition() {
    engine::ui::RectTransform* rect = Transform();
    return rect ? rect->AnchoredPosition() : engine::Vector2(0.0f, 0.0f);
}

void FinishRoulettePin::Awake() {
    RectTransformBehaviour::Awake();
    if (engine::GameObject* own = GameObject()) m_roulette = own->GetComponentInParent<FinishRoulette>(true);
}

void FinishRoulettePin::Update() {
    engine::ui::RectTransform* rect = Transform();
    FinishRoulette* roulette = m_roulette.Get();
    if (!rect || !roulette) return;
    const engine::Vector2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition(engine::Vector2(SwingX(engine::Time::GameTime(), fSpeed, roulette->Width()), at.y));
}

SCOPESHOT_COMPONENT(FinishRoulettePin, RectTransformBehaviour) { type.Field("fSpeed", &FinishRoulettePin::fSpeed); }
