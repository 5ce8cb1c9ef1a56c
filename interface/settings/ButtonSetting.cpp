/*
 * Hands a fixed address to the platform's URL opener on a press and caches the enclosing settings
 * view at creation.
 */
#include "interface/settings/ButtonSetting.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/platform/UrlOpener.h"
#include "interface/settings/ViewConfig.h"

void ButtonSetting::Awake() {
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    // Stays none without an owning object or an enclosing settings view.
    m_view = own ? own->GetComponentInParent<ViewConfig>(true) : nullptr;
}

bool ButtonSetting::Execute() {
    engine::platform::UrlOpener::OpenUrl(kPrivacyPage);
    return true;
}

SCOPESHOT_COMPONENT(ButtonSetting, ButtonBehaviour) {}
