/*
 * Closes the failed view, asks the game controller to restart the stage and then disables itself,
 * so that a second tap cannot restart it again.
 */
#include "interface/buttons/ButtonRestart.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/shell/CGame.h"
#include "interface/views/ViewFailed.h"

bool ButtonRestart::Execute() {
    // Repeats the test in `OnClick` so that a direct call is also refused after the first use.
    if (!Enabled()) return false;
    ViewFailed::OFF();
    if (ApplicationBehaviour* application = ApplicationBehaviourBase::Get()) {
        if (CGame* game = application->Game.Get())
            game->StageRestart(true);
        else
            engine::Log::Warning("ButtonRestart: no game controller to restart the stage");
    }
    SetEnabled(false);
    return true;
}

SCOPESHOT_COMPONENT(ButtonRestart, ButtonBehaviour) {}
