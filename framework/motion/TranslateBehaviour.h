#pragma once
/// Tweens a position (world, local or the anchored position of an interface rectangle) from `vFrom` to `vTo` in
/// scaled time, without delay. Created disabled; `ON` starts it; at the end it lands exactly on `vTo`, disables
/// itself, destroys its object when `allowDestroy` is set and runs its one-shot end callback.

#include <memory>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "framework/queue/tagCallback.h"
#include "framework/shell/TransformBehaviour.h"

class TranslateBehaviour : public TransformBehaviour {
public:
    /// Start position in the active mode.
    engine::Vector3 vFrom;
    /// Target position in the active mode.
    engine::Vector3 vTo;
    /// Progress 0..1.
    float fTime = 0.0f;
    /// Progress per second (1 / duration).
    float fSpeed = 1.0f;
    /// Ease exponent; 0 moves linearly.
    float fPow = 2.0f;
    /// Moves the anchored position of the interface rectangle (z left out).
    bool isAnchored = false;
    /// Moves the local position (when not anchored).
    bool isLocal = false;
    /// Destroys the object at the end.
    bool allowDestroy = false;
    /// Raised once per frame while the tween runs, with the position just written.
    engine::Event<engine::Vector3> onTranslate;

    /// Only while nothing is cached yet: the chain's creation step, then the component disables itself.
    void Awake() override;
    /// One step of the tween while enabled.
    void Update() override;

    /// Tweens from `GetPosition` to `target`; a positive duration sets the speed and a positive power the exponent,
    /// anything else keeps them.
    void ON(const engine::Vector3& target, float duration, float power);
    /// The same with the world position of `target` in every mode; a missing target is logged and ignored.
    void ON(const engine::Transform* target, float duration, float power);
    /// Queued-callback form: `ON`(w, l, 0) when w is exactly a boxed 3-D vector and l exactly a boxed float.
    void funcON(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Disables the component.
    void OFF();
    /// Enabled, whether or not the object is active.
    bool IsAction() const;
    /// Replaces the one-shot end callback with a new record; a missing callback is ignored.
    void SetEndCallback(const engine::Callback& callback, engine::BoxPtr wParam, engine::BoxPtr lParam);

    /// Anchored (x, y, 0) when anchored on an interface rectangle, else the local or the world position; zero
    /// without a transform.
    engine::Vector3 GetPosition();
    /// Writes the anchored position (z ignored), the local or the world position by mode.
    void ApplyPosition(const engine::Vector3& position);
    /// The cached interface rectangle; caches the own transform first when it is one (none otherwise).
    engine::ui::RectTransform* GetRectTransform();

protected:
    engine::Ref<engine::ui::RectTransform> m_rectTransform;
    std::unique_ptr<tagCallback> m_endCallback;

private:
    bool m_missingLogged = false;
};
