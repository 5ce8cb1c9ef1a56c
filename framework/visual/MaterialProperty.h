#pragma once
/// Keeps copies of the materials of the renderer on its object, to swap the renderer's shaders to the white flash or
/// grey them and bring the shaders back. The renderer's materials are its own instances, so no change reaches
/// materials shared with other objects.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/shell/TransformBehaviour.h"

class MaterialProperty : public TransformBehaviour {
public:
    /// Copies of the renderer's materials made at creation (an entry is none where the renderer had none).
    std::vector<engine::Ref<engine::render::Material>> Materials;

    /// Once, while nothing is cached: the chain's creation step, then the renderer on the same object and a copy of
    /// each of its materials, in order.
    void Awake() override;
    /// Frees the copies.
    void OnDestroy() override;

    /// The renderer on the same object, or none; runs the creation step first when needed.
    engine::render::Renderer* GetRenderer();
    /// Each renderer material gets back the shader of its copy (only the shader: colours stay as they are).
    void Restore();
    /// Every renderer material gets the white-flash shader. Deliberate: the colour is not applied.
    void SetColor(const engine::Color& color);
    /// Every renderer material gets the main colour (0.5, 0.5, 0.5, 1); the shader stays.
    void Grayscale();

protected:
    engine::Ref<engine::render::Renderer> m_renderer;

private:
    void FreeCopies();
};
