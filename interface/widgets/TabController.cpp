/*
 * Sends the default tab and clicked tabs alike through `Select`, which notifies the old tab before
 * the new one.
 */
#include "interface/widgets/TabController.h"

#include "engine/core/ComponentType.h"
#include "interface/widgets/TabBehaviour.h"

void TabController::Start() {
    if (TabBehaviour* tab = m_default.Get()) Select(tab);
}

void TabController::Select(TabBehaviour* tab) {
    if (!tab) return;
    TabBehaviour* previous = m_current.Get();
    if (previous && previous != tab) previous->Unselect();
    // Stored before `OnSelect`, so a handler asking for `Current` gets this tab.
    m_current = tab;
    tab->OnSelect();
}

SCOPESHOT_COMPONENT(TabController, engine::Component) { type.Field("m_default", &TabController::m_default); }
