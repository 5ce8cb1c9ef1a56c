/*
 * Keeps the warning overlay single through the shared instance: Awake fills it, ON opens the
 * template only while it is empty, and OFF destroys the view it points to.
 */
#include "interface/finish/ViewDanger.h"

#include "engine/core/ComponentType.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/util/Utility.h"

void ViewDanger::ON() {
    if (!instance) InterfaceLoader::Open("Danger");
}

void ViewDanger::OFF() {
    if (ViewDanger* view = instance.Get()) Utility::Destroy(view->GameObject());
}

void ViewDanger::Awake() {
    instance = this;
    ViewBehaviour::Awake();
}

void ViewDanger::OnDestroy() {
    ViewBehaviour::OnDestroy();
    // Another view may have registered since, and its entry must survive this one's end.
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(ViewDanger, ViewBehaviour) {
    type.Static("ON", &ViewDanger::ON);
    type.Static("OFF", &ViewDanger::OFF);
}
