#pragma once
/// The time-scale easing service under the application root (its `Time`): slow motion for a set of requesters.
/// The first `ON` of a requester eases the engine's time scale toward its target; when the last requester lets go
/// (`OFF`) the scale eases back to 1. The component is enabled while an ease runs.
///
/// Deliberate, each of them (the slow motion was tuned with them):
/// - the ease advances on scaled frame time, so a slow target makes the ease itself slow, an ease toward 0 never
///   ends, and an `OFF` at time scale 0 makes no progress until something else writes the scale;
/// - a duration of 0 gives a speed of 0: the ease makes no progress;
/// - the ease curve sin(p^power x pi/2) is not held at 1 past the end, so a last frame that overshoots p = 1 leaves
///   the scale short of the target;
/// - `Reset` does not stop a running ease.

#include <vector>

#include "engine/core/Box.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/shell/FrameworkBehaviour.h"

class CTime : public FrameworkBehaviour {
public:
    /// Time scale at the start of the current ease.
    float fFrom = 1.0f;
    /// Target time scale.
    float fTo = 0.0f;
    /// Elapsed game time of the ease, seconds.
    float fTime = 0.0f;
    /// 1 / duration.
    float fSpeed = 1.0f;
    /// Ease exponent; never changed.
    float fPower = 2.0f;
    /// Who holds the slow motion, in arrival order (each kept alive while listed, so identities stay unique).
    std::vector<engine::Pin<engine::Object>> m_requesters;

    /// Disables itself just before its first frame.
    void Start() override;
    /// One step of the ease while enabled; disables itself when the progress reaches 1.
    void Update() override;

    /// A new requester starts an ease from the current time scale toward `target` over `duration` seconds of game
    /// time; none, or a requester already listed, changes nothing.
    void ON(engine::Object* requester, float target, float duration);
    /// Lets `requester` go; when none remains, eases from the current time scale back to 1 at the last speed.
    /// Nothing for none.
    void OFF(engine::Object* requester);
    /// `OFF` of w (an object box) when w holds a live object; anything else does nothing.
    void funcOFF(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Empties the requesters and sets the time scale to 1; a running ease goes on.
    void Reset();

    /// The requesters. Offered.
    const std::vector<engine::Pin<engine::Object>>& Requesters() const { return m_requesters; }
    /// The engine's time scale. Offered.
    float TimeScale() const;
    /// Writes the engine's time scale (the engine clamps it to 0..100). Offered.
    void SetTimeScale(float scale);

private:
    bool IsRequester(const engine::Object* requester) const;
};
