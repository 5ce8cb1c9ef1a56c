#pragma once
/// One interface element under a screen point, as a graphic ray cast finds it.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine::ui {

class Graphic;
class GraphicRaycaster;

struct RaycastResult {
    Ref<engine::GameObject> object;
    Ref<Graphic> graphic;
    Ref<GraphicRaycaster> module;
    /// Along the view ray from the camera (0 on overlay canvases).
    float distance = 0.0f;
    /// Draw order within its canvas: a higher depth draws on top.
    int depth = 0;
    int sortingOrder = 0;
    /// Place in the list of one RaycastAll (0 = topmost).
    int index = 0;
    Vector2 screenPosition{0.0f, 0.0f};
    Vector3 worldPosition{0.0f, 0.0f, 0.0f};
    Vector3 worldNormal{0.0f, 0.0f, -1.0f};

    /// The hit object while it lives.
    engine::GameObject* GameObject() const { return object.Get(); }
    bool IsValid() const { return static_cast<bool>(object); }
};

} // namespace engine::ui
