#pragma once
/// The start-up loader in the first scene of the build list. At its creation it restores the progress from the
/// preference store; late in its first frame it builds the application root and the scene layer from their
/// templates, asks for the main interface scene and removes its own object. When that scene has loaded it records the
/// interface canvas on the play root, asks for the main scene (not awaited: the first stage change starts in the same
/// frame), hands the stored vibration switch to the device settings and starts the game.
///
/// The handler of the main interface scene runs after the loader's object is gone (deliberate): the callback keeps
/// the loader itself alive, and the handler touches nothing of its former object.
///
/// A second loader (scene 0 opened again while the application root lives) only reads "FieldIndex" and removes
/// itself; a loader in any scene other than the start-up scene opens scene 0 alone instead.

#include <string>

#include "engine/core/Box.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class LoaderBase : public engine::Component {
public:
    /// Abstract: the content places `Loader`.
    ~LoaderBase() override = 0;

    /// The creation step: restores "StageIndex" and "ChallengeIndex" (once per run; a negative stored value counts
    /// as 0), writes "EndStage" and "EndChallenge", reads "FieldIndex", then the guards described above; in the
    /// start-up scene it keeps the screen awake and keeps the logo screen up (show time 9999 s).
    void Awake() override;
    /// Copies "Application" and "Scene" (recorded as the play root's scene layer) and asks for scene 1.
    virtual void CreateApplication();
    /// Scene 1 has loaded (w is the scene): records its first `CanvasBehaviour`, asks for scene 2, hands on the
    /// vibration switch and starts the game. Stops (logged) unless w is a scene.
    virtual void funcMainUILoaded(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// After the start; nothing.
    virtual void OnLoaded() {}
    /// Late in the first frame, while enabled: `CreateApplication`, then the loader removes its object and disables
    /// itself.
    void LateUpdate() override;

    /// A copy of `original` under `parent` (top level for none) with the template's local position, rotation and
    /// scale; returns its transform, or none for a missing template.
    static engine::Transform* Instantiate(engine::Transform* parent, const engine::GameObject* original);
    /// The template at `path` copied as above at the top level: deliberate, `parent` is not used. None for an empty
    /// path or a path that names no template.
    static engine::Transform* Instantiate(engine::Transform* parent, const std::string& path);
};
