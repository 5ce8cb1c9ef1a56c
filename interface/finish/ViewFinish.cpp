#include "interface/finish/ViewFinish.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/shell/CGame.h"

void ViewFinish::OFF() {
    if (ViewFinish* view = instance.Get()) view->Release();
}

void ViewFinish::funcNextStage(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) {
    ApplicationBehaviour* application = ApplicationBehaviourBase::Get();
    CGame* game = application ? application->Game.Get() : nullptr;
    if (!game) {
        engine::Log::Warning("ViewFinish: no game controller for the next stage");
        return;
    }
    game->NextStage(false);
}

void ViewFinish::Awake() {
    instance = this;
    ViewBehaviour::Awake();
}

void ViewFinish::OnDestroy() {
    ViewBehaviour::OnDestroy();
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(ViewFinish, ViewBehaviour) {}
