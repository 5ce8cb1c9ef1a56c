#pragma once
/// Base of mesh effects: each enabled modifier on a graphic's object changes the graphic's mesh, in component order,
/// every time the graphic rebuilds. Adding, enabling, disabling or removing one makes the graphic rebuild (a
/// subclass that overrides OnEnable or OnDisable calls these).

#include "engine/core/Component.h"

namespace engine::ui {

class Graphic;
class VertexHelper;

class MeshModifier : public Component {
public:
    /// Changes `vh`, the graphic's mesh so far (its base mesh and the changes of the modifiers before this one).
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    /// The graphic on the same object, or nullptr.
    ui::Graphic* Graphic() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::ui
