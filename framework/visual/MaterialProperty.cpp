/*
 * Swaps shaders on the renderer's live materials and uses copies taken in Awake as the record of
 * the original shaders. SetColor and Grayscale change the live materials, Restore reads the
 * copies, and the two lists are matched by index. The copies belong to this component and are
 * destroyed with it.
 */
#include "framework/visual/MaterialProperty.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/util/Shaders.h"
#include "framework/util/Utility.h"

void MaterialProperty::Awake() {
    // A second pass would append another set of copies, possibly taken from materials already
    // switched to the flash shader.
    if (m_transform) return;
    TransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    m_renderer = own ? own->GetComponent<engine::render::Renderer>() : nullptr;
    if (!m_renderer) return;
    for (engine::render::Material* material : m_renderer->Materials()) Materials.push_back(Utility::CopyMaterial(material));
}

void MaterialProperty::OnDestroy() { FreeCopies(); }

void MaterialProperty::FreeCopies() {
    for (const engine::Ref<engine::render::Material>& copy : Materials) engine::Destroy(copy);
    Materials.clear();
}

engine::render::Renderer* MaterialProperty::GetRenderer() {
    if (!m_transform) Awake();
    return m_renderer.Get();
}

void MaterialProperty::Restore() {
    engine::render::Renderer* renderer = GetRenderer();
    if (!renderer) return;
    const std::vector<engine::render::Material*> materials = renderer->Materials();
    // The renderer's list may have changed length since the copies were made: with 3 materials now
    // and 2 copies, the third keeps its current shader.
    const std::size_t count = std::min(materials.size(), Materials.size());
    for (std::size_t i = 0; i < count; ++i)
        if (materials[i] && Materials[i]) materials[i]->SetShader(Materials[i]->Shader());
}

void MaterialProperty::SetColor(const engine::Color&) {
    engine::render::Renderer* renderer = GetRenderer();
    if (!renderer) return;
    engine::render::Shader* whiteout = Shaders::Whiteout();
    // Without the shader this call leaves the materials as they are.
    if (!whiteout) {
        engine::Log::Warning("MaterialProperty: the white-flash shader is missing; no flash");
        return;
    }
    for (engine::render::Material* material : renderer->Materials())
        if (material) material->SetShader(whiteout);
}

void MaterialProperty::Grayscale() {
    engine::render::Renderer* renderer = GetRenderer();
    if (!renderer) return;
    for (engine::render::Material* material : renderer->Materials())
        if (material) material->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

SCOPESHOT_COMPONENT(MaterialProperty, TransformBehaviour) {
    type.Method("Grayscale", &MaterialProperty::Grayscale);
    type.Method("Restore", &MaterialProperty::Restore);
}
