/*
 * Closes the failed view and leaves the stage and its own enabled state alone.
 */
#include "interface/buttons/ButtonRetry.h"

#include "engine/core/ComponentType.h"
#include "interface/views/ViewFailed.h"

bool ButtonRetry::Execute() {
    ViewFailed::OFF();
    return true;
}

SCOPESHOT_COMPONENT(ButtonRetry, ButtonBehaviour) {}
