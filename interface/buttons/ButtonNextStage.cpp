/*
 * Leads to the next stage by one of two routes, then locks itself. With a finish view the hand-off
 * is queued and the view disabled; without one the game controller is called directly. The view's
 * enabled state thus also marks a hand-off already under way.
 */
#include "interface/buttons/ButtonNextStage.h"

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/shell/CGame.h"
#include "interface/finish/ViewFinish.h"

namespace {
constexpr float kFinishHandOffSeconds = 0.35f;
}

bool ButtonNextStage::Execute() {
    ViewFinish* finish = ViewFinish::Get();
    // `OnClick` tests the enabled state too, but `Execute` is public and may be called directly.
    if (!Enabled() || (finish && !finish->Enabled())) return false;
    if (finish) {
        MessageDispatcher::Post(engine::Callback::Bind<&ViewFinish::funcNextStage>(finish), kFinishHandOffSeconds, 0);
        // Disabled now, not when the message arrives, so another next-stage button pressed within
        // the 0.35 s answers false and queues no second hand-off.
        finish->SetEnabled(false);
    } else {
        ApplicationBehaviour* application = ApplicationBehaviourBase::Get();
        if (CGame* game = application ? application->Game.Get() : nullptr)
            game->NextStage(false);
        else
            engine::Log::Warning("ButtonNextStage: no game controller for the next stage");
    }
    SetEnabled(false);
    return true;
}

SCOPESHOT_COMPONENT(ButtonNextStage, ButtonBehaviour) {}
