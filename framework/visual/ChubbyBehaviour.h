#pragma once
/// A squash-and-stretch bounce of an interface element about its rest scale, in unscaled time (it runs while the
/// game is paused). With `AutoStart` the element starts at scale 0 and pops in with its first bounce step.

#include "engine/core/Box.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Image.h"
#include "framework/visual/objDefaultScale.h"

class ChubbyBehaviour : public engine::Component {
public:
    /// Rest scale taken at creation and at each start of a bounce from idle.
    engine::Vector3 fRestScale;
    /// Amplitude added to the scale (set in the scene).
    float Power = 0.025f;
    /// Bounce speed.
    float fSpeed = 1.0f;
    /// Phase in radians; the bounce ends at pi.
    float time = 0.0f;
    /// Seconds of unscaled time to wait before the first bounce step (set in the scene).
    float delay = 0.0f;
    /// Bounces by itself at start (set in the scene).
    bool AutoStart = true;
    /// Bounces z as well (set in the scene).
    bool is3D = false;

    /// Once, while nothing is cached: caches transform, object, image and default-scale keeper; takes the rest scale.
    void Awake() override;
    /// Without `AutoStart`: `Stop`. Otherwise scale 0, then the bounce (at once, or after `delay` with the image
    /// hidden until then).
    void Start() override;
    /// One bounce step while enabled.
    void Update() override;

    /// Starts a bounce; ignored while one runs unless `restart`. From idle the current scale becomes the rest scale;
    /// a restart keeps it. A positive `delay` waits that long first.
    void ON(float delay, bool restart);
    /// `ON`(0, false).
    void OnClick();
    /// Queued-callback form: `ON`(0, l) when l is a boxed bool, else `ON`(0, false); nothing once destroyed.
    void funcON(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Disables the component.
    void Stop();
    /// The scale kept by the `objDefaultScale` on the object, else `fRestScale`.
    engine::Vector3 GetDefaultScale();
    /// Sets the local scale.
    void SetScale(const engine::Vector3& scale);
    /// Sets the enabled state only when it differs.
    void SetEnabled(bool enabled);

    /// The cached transform; runs the creation step first when needed.
    engine::Transform* Transform();
    /// The cached object; runs the creation step first when needed.
    engine::GameObject* GameObject();
    /// The image on the same object, or none.
    engine::ui::Image* Image() const;

protected:
    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::GameObject> m_object;
    engine::Ref<engine::ui::Image> m_image;
    engine::Ref<objDefaultScale> m_defaultScale;
};
