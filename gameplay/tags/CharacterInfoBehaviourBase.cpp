/*
 * Keeps a tag and its optional life bar with a moving character. `Awake` finds the character and
 * the bar in the hierarchy; `Start` then hands the character's transform to a tracking component
 * and unparents the tag, so the lookup must come first. From then on `fShowTime` links
 * `LifeActive`, which sets it, to `Update`, which runs it down and hides the bar. `Set` and
 * `LifeActive` run `Awake` themselves when it has not run yet, so a caller need not wait for the
 * tag's first activation.
 */
#include "gameplay/tags/CharacterInfoBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/camera/TrackingBehaviour.h"
#include "framework/graphic/FillAmountBehaviour.h"
#include "framework/util/Utility.h"
#include "gameplay/characters/CharacterBehaviour.h"

void CharacterInfoBehaviourBase::Awake() {
    // The cached rectangle doubles as the "already initialised" mark, so an early call from `Set`
    // or `LifeActive` and a later one do not search twice or add a second bar component.
    if (m_rectTransform) return;
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    if (!m_character) m_character = own->GetComponentInParent<CharacterBehaviour>();
    if (m_fillAmount) return;
    m_fillAmount = own->GetComponentInChildren<FillAmountBehaviour>(false);
    if (m_fillAmount) return;
    engine::ui::Image* chosen = nullptr;
    engine::ui::Image* firstDisabled = nullptr;
    // With a disabled filled image A, a plain image B and an enabled filled image C, A is
    // remembered, B skipped and C ends the search; without C, A is taken.
    for (engine::ui::Image* image : own->GetComponentsInChildren<engine::ui::Image>(true)) {
        if (image->ImageType() != engine::ui::ImageType::Filled) continue;
        if (image->Enabled()) {
            chosen = image;
            break;
        }
        if (!firstDisabled) firstDisabled = image;
    }
    if (!chosen) chosen = firstDisabled;
    if (!chosen) return;
    if (auto* bar = chosen->GameObject()->AddComponent<FillAmountBehaviour>()) {
        // The bar component only searches active images; the image may sit under an inactive object, so it is
        // handed the image chosen here.
        bar->m_image = chosen;
        m_fillAmount = bar;
    }
}

void CharacterInfoBehaviourBase::Follow(engine::Transform* target) {
    engine::GameObject* own = GameObject();
    engine::ui::RectTransform* rect = Transform();
    if (!own || !rect) return;
    // The component is added before `target` is tested, so a tag without a target still gets one,
    // but with no offset and nothing to follow.
    auto* tracking = own->AddComponent<TrackingBehaviour>();
    if (!tracking || !target) return;
    // Read while the tag still hangs under the figure, when its local position is the offset from
    // its parent. `Start` must therefore detach after this call, not before.
    tracking->vAdd = rect->LocalPosition();
    tracking->ON(target);
}

void CharacterInfoBehaviourBase::Start() {
    CharacterBehaviour* character = m_character.Get();
    Follow(character ? character->GameObject()->Transform() : nullptr);
    // Without a character the tag stays under its parent.
    if (character)
        if (engine::ui::RectTransform* rect = Transform()) rect->SetParent(nullptr, true);
}

void CharacterInfoBehaviourBase::Update() {
    // Zero or less means no countdown is running, so the bar is hidden once, on the frame that
    // reaches zero: 0.05 s left at 0.02 s a frame goes 0.03, 0.01, -0.01 and hides on the third.
    // `LifeActive(0)` therefore shows the bar with no time limit here.
    if (fShowTime <= 0.0f) return;
    fShowTime -= engine::Time::DeltaTime();
    if (fShowTime <= 0.0f) LifeInactive();
}

void CharacterInfoBehaviourBase::Active() { Utility::Activate(GameObject()); }

void CharacterInfoBehaviourBase::Inactive() { Utility::Deactivate(GameObject()); }

void CharacterInfoBehaviourBase::Set(float value) {
    if (!m_rectTransform) Awake();
    if (FillAmountBehaviour* bar = m_fillAmount.Get()) bar->Set(value);
}

void CharacterInfoBehaviourBase::ON(float value, float time) {
    Set(value);
    LifeActive(time);
}

void CharacterInfoBehaviourBase::LifeActive(float time) {
    if (!m_rectTransform) Awake();
    if (FillAmountBehaviour* bar = m_fillAmount.Get()) {
        bar->Active();
        // This call is virtual, and the host tags' version sets `fShowTime` to 3.
        Active();
    }
    // Stored after `Active` so that the caller's time wins: `LifeActive(1)` on a host tag sets 3
    // first and ends with 1.
    fShowTime = time;
}

void CharacterInfoBehaviourBase::LifeInactive() {
    // The tag's own object stays shown; `Inactive` is what hides that.
    if (FillAmountBehaviour* bar = m_fillAmount.Get()) bar->Inactive();
}

FillAmountBehaviour* CharacterInfoBehaviourBase::FillAmount() const { return m_fillAmount.Get(); }

SCOPESHOT_COMPONENT(CharacterInfoBehaviourBase, RectTransformBehaviour) {
    type.RequiresRect();
    type.Field("fShowTime", &CharacterInfoBehaviourBase::fShowTime);
    type.Method("Active", &CharacterInfoBehaviourBase::Active);
    type.Method("Inactive", &CharacterInfoBehaviourBase::Inactive);
    type.Method("OFF", &CharacterInfoBehaviourBase::OFF);
    type.Method("Set", static_cast<void (CharacterInfoBehaviourBase::*)(float)>(&CharacterInfoBehaviourBase::Set));
    type.Method("LifeActive", &CharacterInfoBehaviourBase::LifeActive);
    type.Method("LifeInactive", &CharacterInfoBehaviourBase::LifeInactive);
}
