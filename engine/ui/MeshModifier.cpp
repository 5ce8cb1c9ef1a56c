#include "engine/ui/MeshModifier.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

ui::Graphic* MeshModifier::Graphic() const { return GetComponent<ui::Graphic>(); }

void MeshModifier::OnEnable() {
    if (ui::Graphic* g = Graphic()) g->SetVerticesDirty();
}

// Also reached when the modifier is destroyed (the destruction pass disables it first).
void MeshModifier::OnDisable() {
    if (ui::Graphic* g = Graphic()) g->SetVerticesDirty();
}

SCOPESHOT_COMPONENT(MeshModifier, Component) { type.RequiresRect(); }

} // namespace engine::ui
