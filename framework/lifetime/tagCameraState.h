#pragma once
/// A snapshot of a transform (by default the camera's own) and of a camera's field of view.

#include "engine/render/Camera.h"
#include "framework/lifetime/tagTransformState.h"

class tagCameraState : public tagTransformState {
public:
    /// Field of view at the snapshot.
    float fFieldOfView = 0.0f;

    using tagTransformState::IsSame;
    using tagTransformState::Save;

    /// Nothing for a missing camera; a missing transform means the camera's own. Saves the transform, then the
    /// camera's field of view.
    void Save(const engine::render::Camera* camera, const engine::Transform* transform);
    /// False for a missing camera; a missing transform means the camera's own. The field of view is exactly the
    /// saved one and the transform is the same.
    bool IsSame(const engine::render::Camera* camera, const engine::Transform* transform) const;
};
