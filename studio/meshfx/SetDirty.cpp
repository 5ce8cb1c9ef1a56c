/*
 * Finds a graphic once in Awake, keeping one that is already set, then marks its vertices dirty in
 * each Update, so that the mesh is built again with the current effect values.
 */
#include "studio/meshfx/SetDirty.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"

namespace Ardentix::Standard {

void SetDirty::Awake() {
    if (m_graphic) return;
    m_graphic = GetComponent<engine::ui::Graphic>();
    if (!m_graphic)
        engine::Log::Warning("SetDirty: no graphic on " + GameObject()->Name() + "; nothing is refreshed");
}

void SetDirty::Update() {
    if (engine::ui::Graphic* graphic = m_graphic.Get()) graphic->SetVerticesDirty();
}

SCOPESHOT_COMPONENT(SetDirty, engine::Component) { type.Field("m_graphic", &SetDirty::m_graphic); }

} // namespace Ardentix::Standard
