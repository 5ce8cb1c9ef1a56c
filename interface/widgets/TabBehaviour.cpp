/*
 * Passes a click up to the tab's controller, which answers by calling `Unselect` on the old tab
 * and `OnSelect` on the new one.
 */
#include "interface/widgets/TabBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "interface/widgets/TabController.h"

void TabBehaviour::Awake() {
    if (m_created) return;
    m_created = true;
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    m_controller = own ? own->GetComponentInParent<TabController>(true) : nullptr;
}

bool TabBehaviour::Execute() {
    if (TabController* controller = m_controller.Get()) controller->Select(this);
    return true;
}

void TabBehaviour::Unselect() {}

void TabBehaviour::OnSelect() {
    // `Select` can reach a tab before its `Awake` has run.
    if (!m_created) Awake();
}

SCOPESHOT_COMPONENT(TabBehaviour, ButtonBehaviour) {}
