#pragma once
/// Base of the framework's services, the game controller, the touch receivers, the views and the stages: binds the
/// application root next to the cached transform.

#include "engine/core/Ref.h"
#include "framework/shell/TransformBehaviour.h"

class ApplicationBehaviour;

class FrameworkBehaviour : public TransformBehaviour {
public:
    /// Abstract: content places a subclass, never this class.
    ~FrameworkBehaviour() override = 0;

    /// The creation step: the transform's step, then binds the application root of this moment (none before the
    /// root exists). Every run binds again, so a lazy accessor read before the root existed is repaired by the
    /// engine's own creation step later.
    void Awake() override;

protected:
    engine::Ref<ApplicationBehaviour> m_application;
};
