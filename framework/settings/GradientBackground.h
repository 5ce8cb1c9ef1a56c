#pragma once
/// A two-colour vertical gradient drawn behind a camera's picture: at creation it makes a camera of its own, drawn
/// just before the background camera and seeing only the gradient layer, and a wide quad coloured top to bottom on
/// that layer; the background camera then clears only depth and stops seeing that layer. Both objects live under
/// this one. Without `backgroundCam` it logs "Must need reference background camera." and stays inert.

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/Camera.h"

namespace engine {
class GameObject;
}
namespace engine::render {
class Material;
class Mesh;
}

class GradientBackground : public engine::Component {
public:
    /// The camera whose picture gets the background (set in the scene).
    engine::Ref<engine::render::Camera> backgroundCam;
    engine::Color topColor = {0.0f, 0.0f, 1.0f, 1.0f};
    engine::Color bottomColor = {1.0f, 1.0f, 1.0f, 1.0f};
    /// The layer of the gradient plane (one layer expected; the highest set one is used).
    engine::LayerMask gradientLayerMask;
    /// A material that draws vertex colours.
    engine::Ref<engine::render::Material> vertexColorOnly;
    /// Recolour the quad every frame from the two colour fields.
    bool updateImmediately = false;

    /// Made at creation.
    engine::Ref<engine::render::Camera> m_gradientCamera;
    engine::Ref<engine::GameObject> m_gradientPlane;
    engine::Ref<engine::render::Mesh> m_mesh;

    /// Sets up the background camera, the gradient camera and the gradient plane.
    void Awake() override;
    /// With `updateImmediately`: `SetColor` (top, bottom).
    void Update() override;
    /// The quad's mesh goes with this component.
    void OnDestroy() override;

    /// Stores both colours and recolours the quad's vertices (top, top, bottom, bottom).
    void SetColor(const engine::Color& top, const engine::Color& bottom);
    /// The gradient camera under this object.
    void CreateGradientCamera();
    /// The gradient quad under this object.
    void CreateGradientPlane();

private:
    bool m_ready = false;
};
