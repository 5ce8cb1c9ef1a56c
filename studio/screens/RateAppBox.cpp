/*
 * Turns clicks on the star buttons into a rating and hands the result to whoever listens to
 * `SubmitAction`. The box keeps no count of its own: the lit state lives in the stars, and the
 * submit step reads it back from them. Not-now and back both end in `Close`, while a submit leaves
 * the box open for its listener to hide.
 */
#include "studio/screens/RateAppBox.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "studio/managers/AccessManager.h"
#include "studio/screens/RateStar.h"

namespace Ardentix::Standard {

void RateAppBox::Awake() {
    for (std::size_t i = 0; i < rateStarButtons.size(); ++i) {
        engine::ui::Button* button = rateStarButtons[i].Get();
        if (!button) continue;
        // The index starts at 0 but `OnClickStar` takes a count, so the third button (i = 2)
        // lights 3 stars.
        const int count = static_cast<int>(i) + 1;
        engine::Ref<RateAppBox> self(this);
        button->OnClick().AddListener([self, count] {
            if (RateAppBox* box = self.Get()) box->OnClickStar(count);
        });
    }
    if (engine::ui::Button* button = notNowButton.Get())
        button->OnClick().AddListener(engine::Delegate<void()>::Bind<&RateAppBox::OnClickNotNowButton>(this));
    if (engine::ui::Button* button = submitButton.Get())
        button->OnClick().AddListener(engine::Delegate<void()>::Bind<&RateAppBox::OnClickSubmitButton>(this));
}

void RateAppBox::Start() { SetSubmitButtonActive(false); }

void RateAppBox::Show(engine::Action<> notNowAction) {
    NotNowAction = std::move(notNowAction);
    if (engine::GameObject* object = GameObject()) object->SetActive(true);
    // A count of 0 also disables submitting, so a box opened again does not offer the previous
    // rating.
    OnClickStar(0);
}

void RateAppBox::OnClickStar(int clickedNum) {
    SetSubmitButtonActive(clickedNum != 0);
    // With `clickedNum` 3 the indexes 0, 1 and 2 light up and the rest clear, so clicking a lower
    // star also lowers the rating.
    for (std::size_t i = 0; i < rateStars.size(); ++i)
        if (RateStar* star = rateStars[i].Get()) star->Rate(static_cast<int>(i) < clickedNum);
}

void RateAppBox::SetSubmitButtonActive(bool value) {
    if (engine::ui::Button* button = submitButton.Get()) button->SetInteractable(value);
    if (engine::ui::Text* label = submitText.Get()) {
        engine::Color color = label->Color();
        color.a = value ? 1.0f : 0.33f;
        label->SetColor(color);
    }
}

void RateAppBox::Close() {
    if (engine::GameObject* object = GameObject()) object->SetActive(false);
    CloseAction.Invoke();
}

void RateAppBox::OnClickNotNowButton() {
    // Runs before `Close`, so the callback comes ahead of the `CloseAction` listeners.
    NotNowAction();
    Close();
}

void RateAppBox::OnClickSubmitButton() {
    // Deliberately stored even when no star is lit (the button is disabled then, but code may still call this).
    AccessManager::SetRateApp(true);
    int lit = 0;
    // Counting stops at the first gap: lit, lit, unlit, lit gives 2. An empty star reference ends
    // it too.
    for (const engine::Ref<RateStar>& star : rateStars) {
        if (!star || !star->rate) break;
        ++lit;
    }
    SubmitAction.Invoke(lit);
}

void RateAppBox::OnClickBackButton() { Close(); }

SCOPESHOT_COMPONENT(RateAppBox, engine::Component) {
    type.RequiresRect();
    type.Field("notNowButton", &RateAppBox::notNowButton);
    type.Field("submitButton", &RateAppBox::submitButton);
    type.Field("submitText", &RateAppBox::submitText);
    type.Field("rateStars", &RateAppBox::rateStars);
    type.Field("rateStarButtons", &RateAppBox::rateStarButtons);
    type.Method("OnClickStar", &RateAppBox::OnClickStar);
    type.Method("Close", &RateAppBox::Close);
}

} // namespace Ardentix::Standard
