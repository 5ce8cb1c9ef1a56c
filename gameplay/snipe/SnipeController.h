#pragma once
/// The touch receiver of the sniper mode: a drag on the play area turns the rig, a release with the scope raised
/// fires one hit-scan shot from the centre of the screen. A shot that strikes a target hits it, refreshes the target
/// counter and clears the stage when no target is left.

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "framework/input/TouchBehaviour.h"

class SnipeController : public TouchBehaviour {
public:
    /// x: field of view while aiming; y: field of view at rest.
    engine::Vector2 vZoomRange{30.0f, 60.0f};
    /// Game time of the last `RestTimeUpdate`.
    float fRestTime = 0.0f;

    /// The live controller, or none.
    static SnipeController* Get() { return instance.Get(); }

    /// Registers the controller, then joins the touch receivers.
    void Awake() override;
    /// Drops its queued shot reset, leaves the receivers and clears the instance when it is this one.
    void OnDestroy() override;

    /// Takes a press that is not on the interface (or that the shoot button captured for it): starts the stage when
    /// it is not playing and shows the explore image.
    bool ONTOUCHDOWN(const engine::Vector2& position, tagTouch* touch) override;
    /// Turns the rig by 0.065 degrees per pixel times the drag scale; true when it turned.
    bool ONDRAG(const engine::Vector2& position, tagTouch* touch) override;
    /// Fires when the scope is open long enough, whoever owns the record; the owner's release shows the shoot image.
    bool ONTOUCHUP(const engine::Vector2& position, tagTouch* touch) override;

    /// The scope exists, has been open for at least 0.15 s of game time, and has not fired since it opened.
    bool AllowSnapTime();
    /// Fires one shot: ray, hit, impact, recoil, vibration, sound, and the reset 0.35 s later.
    void Shoot();
    /// Ends a shot: zoom back, scope closed, button reset one frame later, reload sound 0.5 s later.
    void funcShootReset(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// `vZoomRange.x`.
    float GetZoomMin() const { return vZoomRange.x; }
    /// `fRestTime` = the game time; nothing calls it.
    void RestTimeUpdate();
    /// The game time minus `fRestTime`; nothing calls it.
    float GetRestTime() const;

private:
    inline static engine::Ref<SnipeController> instance;
};
