/*
 * Switches a screen's object on or off before running the matching action, so the action finds the
 * object in its new state; the action step is reached even when the component has no object.
 */
#include "studio/screens/BaseScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace Ardentix::Standard {

void BaseScreen::Show() {
    if (engine::GameObject* object = GameObject()) object->SetActive(true);
    ShowAction();
}

void BaseScreen::Hide() {
    if (engine::GameObject* object = GameObject()) object->SetActive(false);
    HideAction();
}

SCOPESHOT_COMPONENT(BaseScreen, engine::Component) {
    type.RequiresRect();
    type.Method("Show", &BaseScreen::Show);
    type.Method("Hide", &BaseScreen::Hide);
}

} // namespace Ardentix::Standard
