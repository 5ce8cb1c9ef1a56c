/*
 * Declares the start-up loader on top of `LoaderBase`, without methods.
 */
#include "framework/flow/Loader.h"

#include "engine/core/ComponentType.h"

SCOPESHOT_COMPONENT(Loader, LoaderBase) {}
