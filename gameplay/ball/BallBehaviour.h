#pragma once
/// The homing ball of the arena: it flies at its target host, turning toward it more and more; a host that faces it
/// deflects it toward another host with its shield, one that does not is hit and dies. A ball whose target is gone,
/// or that hit a host, is released: it stops, its trails fade and it disappears two seconds later.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "framework/shell/TransformBehaviour.h"

class HostBehaviour;

class BallBehaviour : public TransformBehaviour {
public:
    /// The host that deflected the ball last; none at first.
    engine::Ref<HostBehaviour> m_shooter;
    /// The host the ball flies at.
    engine::Ref<HostBehaviour> m_target;
    /// Flight speed in units per second (set on the component).
    float fSpeed = 1.0f;
    /// Straight flight left after a deflection, in seconds.
    float fStraightTime = 0.0f;
    /// How strongly the ball turns toward its target, 0 to 1.
    float fHoming = 0.0f;
    /// Game time of the ball's first frame.
    float fStartTime = 0.0f;

    /// The ball created last, or none.
    static BallBehaviour* Get() { return instance.Get(); }
    /// Every ball that exists.
    static const std::vector<engine::Ref<BallBehaviour>>& GetList() { return m_balls; }

    /// Registers itself as the last ball, the transform's initialisation, then joins the list.
    void Awake() override;
    /// Opens a target indicator on the ball and notes the game time.
    void Start() override;
    /// Homes in on the target and moves forward; released at once when the target is gone.
    void Update() override;
    /// Leaves the list, and clears the last ball when it is this one.
    void OnDestroy() override;

    /// With a host: it becomes the target and the homing starts again from 0.
    void ON(HostBehaviour* host);
    /// Up to 100 random picks of the host registry; the first living one that is not `exclude` becomes the target.
    /// Nothing without `exclude` or with an empty registry.
    void Retarget(HostBehaviour* exclude);
    /// With more than one host: flies off along the back of `host`'s shield for 0.65 s and retargets, `host`
    /// becoming the shooter. With any host given, the danger view closes.
    void Bounce(HostBehaviour* host);
    /// Stops the trails, destroys the ball 2 s later, closes the danger view and disables this component.
    void Release();
    /// Enabled and at least 0.35 s of game time old.
    bool IsCognition() const;
    /// Enabled.
    bool IsActive() const;
    /// `m_target`.
    HostBehaviour* Target() const;
    /// `m_shooter`.
    HostBehaviour* Shooter() const;
    /// The ball's world position.
    engine::Vector3 GetPosition();

private:
    inline static engine::Ref<BallBehaviour> instance;
    inline static std::vector<engine::Ref<BallBehaviour>> m_balls;
    bool m_listed = false;
};
