/*
 * Gives the pure virtual destructor the body that derived destructors need, and registers the type
 * over `HostInfoBehaviour`.
 */
#include "gameplay/tags/PlayerInfoBehaviourBase.h"

#include "engine/core/ComponentType.h"

PlayerInfoBehaviourBase::~PlayerInfoBehaviourBase() = default;

SCOPESHOT_COMPONENT(PlayerInfoBehaviourBase, HostInfoBehaviour) { type.RequiresRect(); }
