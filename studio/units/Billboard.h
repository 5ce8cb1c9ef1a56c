#pragma once
/// Keeps its object turned the way the main camera looks, late in every frame. The camera transform is shared by
/// every billboard and looked up again whenever it is gone; without a main camera the object stays as it is.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Transform;
}

namespace Ardentix::Standard {

class Billboard : public engine::Component {
public:
    /// The main camera's transform, shared by all billboards.
    inline static engine::Ref<engine::Transform> mainCamera;
    /// Own transform, taken at creation.
    engine::Ref<engine::Transform> trans;
    /// Unit vector from the camera to the object, refreshed each frame; (0, 0, 0) when the two (nearly) coincide.
    engine::Vector3 direction;

    /// Takes `trans` and looks the camera up when there is one.
    void Awake() override;
    /// Looks the camera up when it is gone, then takes the camera's orientation.
    void LateUpdate() override;

private:
    static void FindCamera();
};

} // namespace Ardentix::Standard
