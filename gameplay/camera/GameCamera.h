#pragma once
/// The camera rig of the stages: registers itself as the single game camera and, while a stage is playing, keeps
/// itself above the player on the ground plane. The sniper shot and zoom reach the camera through it.

#include "framework/camera/CameraBehaviour.h"

class GameCamera : public CameraBehaviour {
public:
    /// The live game camera, or none.
    static GameCamera* Get();

    /// Registers this rig as the instance, then the rig's own creation step.
    void Awake() override;
    /// The rig's late step, then the follow of the player while the stage plays.
    void LateUpdate() override;
    /// The rig's destruction step, then clears the instance whatever it holds.
    void OnDestroy() override;

private:
    inline static engine::Ref<GameCamera> instance;
};
