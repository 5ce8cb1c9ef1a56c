/*
 * Extends the end of a stage so that the danger view closes after the joypad is switched off.
 */
#include "gameplay/stage/GenericStageBehaviour.h"

#include "engine/core/ComponentType.h"
#include "interface/finish/ViewDanger.h"

void GenericStageBehaviour::OnEnd() {
    StageBehaviour::OnEnd();
    ViewDanger::OFF();
}

SCOPESHOT_COMPONENT(GenericStageBehaviour, StageBehaviour) {}
