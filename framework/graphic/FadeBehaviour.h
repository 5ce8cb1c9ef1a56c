#pragma once
/// An eased alpha fade of an interface element, in and out, relative to the element's own full alpha: a start
/// delay, an optional destruction of the object after a fade-out, and a one-shot end callback. With `AutoStart` (the
/// default) the element fades in from transparent over one second when it first starts; without it the component is
/// disabled at creation and waits for `In` or `Out`. It is enabled only while a fade runs, on scaled time (it stops
/// while the time scale is 0).
///
/// Deliberate, each of them: the alpha has no upper limit; the end callback runs before the exact
/// final alpha is written; `Out` with duration 0 ignores its destroy flag.

#include <cstdint>
#include <memory>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "framework/graphic/GraphicBehaviour.h"
#include "framework/graphic/tagAi.h"
#include "framework/queue/tagCallback.h"

/// The direction of a fade. `END` is never set.
enum class FadeDirection : std::int32_t { NOTHING = 0, IN = 1, OUT = 2, END = 3 };

class FadeBehaviour : public GraphicBehaviour {
public:
    /// Fade in from 0 when the element starts; when false the component is disabled at creation (set in the scene).
    bool AutoStart = true;
    /// The element's full alpha, recorded at creation; every fade is relative to it.
    float fBaseAlpha = 1.0f;
    bool isBaseAlphaSet = false;
    /// Its `Action` holds the current `FadeDirection`.
    std::shared_ptr<tagAi> m_state = std::make_shared<tagAi>();
    /// Start and end alpha as fractions of `fBaseAlpha`.
    float fAlphaFrom = 0.0f;
    float fAlphaTo = 0.0f;
    /// Progress 0..1, and progress per second.
    float fTime = 0.0f;
    float fSpeed = 1.0f;
    /// Ease exponent.
    float fPower = 2.0f;
    /// Seconds to wait before the fade advances; used up once (set in the scene).
    float delay = 0.0f;
    /// The end callback; none when not set.
    std::shared_ptr<tagCallback> m_callback;
    /// Destroy the object when a fade-out ends.
    bool isDestroyAtEnd = false;

    /// The creation step: the graphic's, then records the base alpha; disables the component without `AutoStart`.
    void Awake() override;
    /// With `AutoStart` and no fade asked yet: alpha 0, then `In` (-1).
    void Start() override;
    /// One step of the fade; see the class comment.
    void Update() override;

    /// Fades to full alpha from the alpha now, over `duration` seconds (negative: the speed already set). Duration
    /// exactly 0 sets the full alpha at once and leaves the direction and enabled state as they are.
    void In(float duration);
    /// `Out` (duration, -1, destroy).
    void Out(float duration, bool destroy);
    /// Fades to transparent from the alpha now; a `power` above 0 replaces the ease exponent. Duration exactly 0
    /// sets alpha 0 at once and ignores `destroy`.
    void Out(float duration, float power, bool destroy);
    /// Stores the end callback; a missing callback is ignored.
    void SetCallback(engine::Callback callback, engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// A fade is running (the direction is not `NOTHING`).
    bool IsAction() const;
    /// Changes the enabled flag only when it differs.
    void SetEnabled(bool enabled);
    /// Writes `direction` into the record's `Action`; nothing without a record.
    static void SetState(tagAi* state, FadeDirection direction);

private:
    FadeDirection Direction() const;
    void RecordBaseAlpha();
    bool m_fadeCreated = false;
};
