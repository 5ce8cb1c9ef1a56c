/*
 * Looks the main camera rig up through the play root at each call, caching nothing.
 */
#include "framework/camera/CameraLocator.h"

#include "framework/camera/CameraBehaviour.h"
#include "framework/shell/PlayBehaviour.h"

CameraBehaviour* CameraLocator::Main() {
    PlayBehaviour* root = PlayBehaviourBase::This.Get();
    return root ? root->mainCamera.Get() : nullptr;
}
