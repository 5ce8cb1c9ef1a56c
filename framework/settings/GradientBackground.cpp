/*
 * Builds a gradient backdrop from an extra camera and a vertex-coloured quad, both made in `Awake`
 * once a background camera is known. From then on `m_ready` lets `Update` recolour the quad, and
 * colours reach the screen through `SetColor`, which rewrites the vertex colours of `m_mesh`.
 */
#include "framework/settings/GradientBackground.h"

#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

void GradientBackground::Awake() {
    // A second run would add another camera and quad and lose track of the first pair.
    if (m_ready) return;
    engine::render::Camera* background = backgroundCam.Get();
    if (!background) {
        engine::Log::Error("Must need reference background camera.");
        return;
    }
    // Set only past the camera check, so a failed attempt can be repeated and `Update` stays idle
    // meanwhile.
    m_ready = true;
    // A colour clear here would wipe the gradient drawn just before.
    background->SetClearFlags(engine::render::CameraClearFlags::DepthOnly);
    // Removes just the gradient's bits: a culling mask of 255 with a gradient mask of 32 leaves
    // 223.
    background->SetCullingMask(background->CullingMask() & ~gradientLayerMask.value);
    CreateGradientCamera();
    CreateGradientPlane();
}

void GradientBackground::Update() {
    if (m_ready && updateImmediately) SetColor(topColor, bottomColor);
}

void GradientBackground::OnDestroy() {
    // The mesh is an object of its own, not a child in the scene, so it is destroyed explicitly.
    if (m_mesh) engine::Destroy(m_mesh.Get());
}

void GradientBackground::CreateGradientCamera() {
    engine::GameObject* object = engine::GameObject::Create("GradientCamera");
    auto* camera = object->AddComponent<engine::render::Camera>();
    if (!camera) return;
    camera->SetOrthographic(true);
    // Shows heights from -1 to 1, which is the quad's full extent from top to bottom.
    camera->SetOrthographicSize(1.0f);
    camera->SetClearFlags(engine::render::CameraClearFlags::DepthOnly);
    camera->SetAllowHdr(false);
    camera->SetAllowMsaa(false);
    // Lower depths draw first: a background camera at 0 puts this one at -1.
    if (backgroundCam) camera->SetDepth(backgroundCam->Depth() - 1.0f);
    camera->SetCullingMask(gradientLayerMask.value);
    object->Transform()->SetParent(Transform(), false);
    object->Transform()->SetLocalPosition(engine::Vector3());
    m_gradientCamera = camera;
}

void GradientBackground::CreateGradientPlane() {
    engine::render::Mesh* mesh = engine::render::Mesh::Create("GradientPlane");
    // Camera and quad share the same local origin, so z = 1 places the quad in front of the lens.
    // The width of 200 leaves ample room for wide screens.
    mesh->SetVertices({{-100.0f, 1.0f, 1.0f}, {100.0f, 1.0f, 1.0f}, {-100.0f, -1.0f, 1.0f}, {100.0f, -1.0f, 1.0f}});
    mesh->SetColors({topColor, topColor, bottomColor, bottomColor});
    // Both triangles wind the same way and share the edge 1-2; reversing one would turn it to face
    // away.
    mesh->SetTriangles({0, 1, 2, 1, 3, 2});
    m_mesh = mesh;

    engine::GameObject* plane = engine::GameObject::Create("GradientPlane");
    if (auto* filter = plane->AddComponent<engine::render::MeshFilter>()) filter->SetMesh(mesh);
    if (auto* renderer = plane->AddComponent<engine::render::MeshRenderer>())
        renderer->SetSharedMaterial(vertexColorOnly.Get());
    // The highest layer set in the mask; an empty mask leaves the default layer.
    for (int layer = 31; layer >= 0; --layer)
        if (gradientLayerMask.value & (1u << layer)) {
            // A mask of 36 holds layers 2 and 5, and the quad goes on 5.
            plane->SetLayer(layer);
            break;
        }
    plane->Transform()->SetParent(Transform(), false);
    plane->Transform()->SetLocalPosition(engine::Vector3());
    m_gradientPlane = plane;
}

void GradientBackground::SetColor(const engine::Color& top, const engine::Color& bottom) {
    // Kept in the fields too, or the next `Update` with `updateImmediately` would bring the old
    // colours back.
    topColor = top;
    bottomColor = bottom;
    if (engine::render::Mesh* mesh = m_mesh.Get()) mesh->SetColors({top, top, bottom, bottom});
}

SCOPESHOT_COMPONENT(GradientBackground, engine::Component) {
    type.Field("backgroundCam", &GradientBackground::backgroundCam);
    type.Field("topColor", &GradientBackground::topColor);
    type.Field("bottomColor", &GradientBackground::bottomColor);
    type.Field("gradientLayerMask", &GradientBackground::gradientLayerMask);
    type.Field("vertexColorOnly", &GradientBackground::vertexColorOnly);
    type.Field("updateImmediately", &GradientBackground::updateImmediately);
}
