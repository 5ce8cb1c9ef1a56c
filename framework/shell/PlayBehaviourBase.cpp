/*
 * Publishes the play root through the static `This` at creation.
 */
#include "framework/shell/PlayBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/shell/PlayBehaviour.h"

PlayBehaviourBase::~PlayBehaviourBase() = default;

// The downcast needs the complete `PlayBehaviour`, hence its include here.
void PlayBehaviourBase::Awake() { This = dynamic_cast<PlayBehaviour*>(this); }

SCOPESHOT_COMPONENT(PlayBehaviourBase, engine::Component) {}
