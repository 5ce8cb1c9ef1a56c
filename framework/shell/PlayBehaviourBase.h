#pragma once
/// The play root: holds what the rest of the game looks up about the screen it plays on: the main camera rig, the
/// interface canvas of the main interface scene and the scene layer. Like the application root it keeps its `This`
/// for the whole run.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PlayBehaviour;
class CameraBehaviour;
class CanvasBehaviour;

class PlayBehaviourBase : public engine::Component {
public:
    /// Abstract: the content places `PlayBehaviour`.
    ~PlayBehaviourBase() override = 0;

    /// The play root; none until one is created. Only a `PlayBehaviour` sets itself here; any other subclass sets none.
    inline static engine::Ref<PlayBehaviour> This;

    /// The copy of the "Scene" template, recorded by the start-up loader.
    engine::Ref<engine::Transform> layerScene;
    /// The camera rig whose camera carries the tag "MainCamera"; set by that rig at its creation.
    engine::Ref<CameraBehaviour> mainCamera;
    /// A second camera slot that nothing sets or reads.
    engine::Ref<CameraBehaviour> boardCamera;
    /// The interface canvas of the main interface scene, recorded by the start-up loader.
    engine::Ref<CanvasBehaviour> uiCanvas;

    /// The creation step: sets `This`.
    void Awake() override;
};
