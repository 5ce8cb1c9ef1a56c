/*
 * Finds a filled image and a label once, in the creation step, and then passes fill fractions and
 * text on to them. The setters and GetImage run that step themselves when their reference is
 * empty, so they may be called before the engine has created the component.
 */
#include "framework/graphic/FillAmountBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/util/Utility.h"

void FillAmountBehaviour::Awake() {
    // Once the rectangle is cached the search is not repeated, so an image or label added to the
    // object later is not picked up.
    if (m_rectTransform) return;
    RectTransformBehaviour::Awake();
    Find();
}

void FillAmountBehaviour::Find() {
    engine::GameObject* own = GameObject();
    if (!own) return;
    // Only empty references are filled; one assigned beforehand stays.
    if (!m_image)
        for (engine::ui::Image* image : own->GetComponentsInChildren<engine::ui::Image>(false))
            if (image->ImageType() == engine::ui::ImageType::Filled) {
                m_image = image;
                break;
            }
    if (!m_text) m_text = own->GetComponentInChildren<TextBehaviour>(false);
}

engine::ui::Image* FillAmountBehaviour::GetImage() {
    if (!m_image) Awake();
    return m_image.Get();
}

void FillAmountBehaviour::Set(float value) {
    engine::ui::Image* image = GetImage();
    if (!image) {
        if (!m_missingImageLogged) {
            m_missingImageLogged = true;
            engine::Log::Warning("FillAmountBehaviour: no filled image on " + GameObject()->Name() +
                                 " or its active children");
        }
        return;
    }
    image->SetFillAmount(value);
}

void FillAmountBehaviour::Set(std::string_view text) {
    if (!m_text) Awake();
    TextBehaviour* label = m_text.Get();
    if (!label) {
        if (!m_missingTextLogged) {
            m_missingTextLogged = true;
            engine::Log::Warning("FillAmountBehaviour: no text label on " + GameObject()->Name() +
                                 " or its active children");
        }
        return;
    }
    label->Set(text);
}

// Does not run the creation step, unlike GetImage, so it can be none before creation.
TextBehaviour* FillAmountBehaviour::Value() { return m_text.Get(); }

void FillAmountBehaviour::Reset(float) {
    // Goes through GetImage directly, so a missing image is passed over without the warning that
    // Set logs.
    if (engine::ui::Image* image = GetImage()) image->SetFillAmount(0.0f);
}

void FillAmountBehaviour::Active() { Utility::Activate(GameObject()); }

void FillAmountBehaviour::Inactive() { Utility::Deactivate(GameObject()); }

SCOPESHOT_COMPONENT(FillAmountBehaviour, RectTransformBehaviour) {
    type.Method("Active", &FillAmountBehaviour::Active);
    type.Method("Inactive", &FillAmountBehaviour::Inactive);
}
