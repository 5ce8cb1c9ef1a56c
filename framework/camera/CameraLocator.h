#pragma once
/// Hands the main camera rig to the rest of the game.

class CameraBehaviour;

class CameraLocator {
public:
    /// The play root's main camera rig; none before the play root exists or before a main camera registered.
    static CameraBehaviour* Main();
};
