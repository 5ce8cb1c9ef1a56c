#include "framework/canvas/InterfaceLoader.h"

#include "framework/canvas/CanvasBehaviour.h"
#include "framework/shell/PlayBehaviour.h"

CanvasBehaviour* InterfaceLoader::Canvas() {
    PlayBehaviour* root = PlayBehaviourBase::This.Get();
    return root ? root->uiCanvas.Get() : nullptr;
}
