/*
 * Gives views a shared life cycle: `Awake` caches the rectangle and stamps both clocks, `Since`
 * measures from those stamps, and `Release` ends the view by destroying its object. The cached
 * transform marks initialisation as done, so a repeated `Awake` keeps the first stamps.
 */
#include "interface/views/InterfaceBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "interface/widgets/ScrollViewBehaviour.h"

void InterfaceBehaviour::Awake() {
    if (m_transform) return;
    FrameworkBehaviour::Awake();
    // Has to follow the base call, after which the transform is available to cast.
    m_rectTransform = dynamic_cast<engine::ui::RectTransform*>(m_transform.Get());
    fShowUnscaledTime = static_cast<float>(engine::Time::UnscaledTime());
    fShowTime = static_cast<float>(engine::Time::GameTime());
}

bool InterfaceBehaviour::Release() {
    engine::Destroy(GameObject());
    return true;
}

void InterfaceBehaviour::OnDestroy() {}

float InterfaceBehaviour::Since(bool unscaled) {
    if (unscaled) return static_cast<float>(engine::Time::UnscaledTime()) - fShowUnscaledTime;
    return static_cast<float>(engine::Time::GameTime()) - fShowTime;
}

void InterfaceBehaviour::Fore() {
    if (engine::Transform* transform = Transform()) transform->SetAsLastSibling();
}

ScrollViewBehaviour* InterfaceBehaviour::ScrollView() {
    // A search that finds nothing is not remembered, so the next call searches again.
    if (!m_scrollView) {
        engine::GameObject* own = GameObject();
        m_scrollView = own ? own->GetComponentInChildren<ScrollViewBehaviour>() : nullptr;
    }
    return m_scrollView.Get();
}

engine::ui::RectTransform* InterfaceBehaviour::_RectTransform() { return m_rectTransform.Get(); }

SCOPESHOT_COMPONENT(InterfaceBehaviour, FrameworkBehaviour) {}
