#pragma once
/// Makes its graphic rebuild the mesh every frame, so that mesh effects whose values are animated follow at once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Graphic;
}

namespace Ardentix::Standard {

class SetDirty : public engine::Component {
public:
    /// The graphic to refresh (set in the scene); when none is set, the graphic on the same object.
    engine::Ref<engine::ui::Graphic> m_graphic;

    /// Takes the graphic on the same object when none is set.
    void Awake() override;
    /// Marks the graphic's vertices dirty; frames without a graphic are skipped.
    void Update() override;
};

} // namespace Ardentix::Standard
