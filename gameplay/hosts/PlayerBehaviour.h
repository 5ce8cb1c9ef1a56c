#pragma once
/// The live player: a host that aims its launcher with the joypad and, on release, fires a missile while it is
/// thrown backwards as a ragdoll; two seconds later it lands, and the stage is cleared when no target is left. It
/// fails the stage when it dies or falls into the water while play runs.

#include <cstdint>

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "gameplay/hosts/PlayerBehaviourBase.h"

class LuancherBehaviour;

class PlayerBehaviour : public PlayerBehaviourBase {
public:
    /// The first launcher among the player's active children.
    engine::Ref<LuancherBehaviour> m_launcher;
    /// The turning rate factor of the aim (set on the component).
    float fRotation = 1.0f;

    using HumanoidBehaviour::OnPush;
    using HumanoidBehaviour::OnRelease;

    /// The live player, or none.
    static PlayerBehaviour* Get() { return instance.Get(); }

    /// Registers the player first, then the host's initialisation, then the launcher.
    void Awake() override;
    /// Clears the instance when it is this player, cancels its landing check, then the host's destruction.
    void OnDestroy() override;
    /// Replaces the host's update: a slow drift down while not grounded, and the fall into the water while
    /// play runs.
    void Update() override;

    /// 2 while alive with a positive life value, else 0.
    std::int32_t GetScore() override;
    /// No landing check is queued: the player is not in the air after a shot.
    bool IsReady();
    /// The aiming pose.
    void OnPush();
    /// Turns away from the stick (`x`, `y`), easing in, and with `showGuide` shows the guideline at the stick's
    /// length.
    void OnStick(float x, float y, bool showGuide);
    /// Goes limp, fires the launcher, is pushed backwards once per body of the figure and checks the landing 2 s
    /// later.
    void OnRelease(float x, float y);
    /// Queued landing check: when grounded, back on the floor, animated and kinematic again, and the stage cleared
    /// (2 s) when no target is left. Nothing while in the air or once the player is destroyed.
    void CheckLanding(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// The host's shield reaction, then the danger view closes.
    void OnBounce() override;
    /// Does nothing.
    void OnDanger() override {}
    /// The host's death, then the stage fails (1 s) and the danger view closes.
    void OnDeath() override;

private:
    LuancherBehaviour* Launcher();
    inline static engine::Ref<PlayerBehaviour> instance;
    bool m_saidNoLauncher = false;
};
