/*
 * Keeps one reference to an interface graphic and routes the alpha and visibility calls through
 * RequireGraphic, which finds the graphic on demand and limits the warning to one. Active and
 * Inactive bypass it and act on the object.
 */
#include "framework/graphic/GraphicBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/util/Utility.h"

void GraphicBehaviour::Awake() {
    if (m_rectTransform) return;
    RectTransformBehaviour::Awake();
    if (!m_graphic)
        if (engine::GameObject* own = GameObject()) m_graphic = own->GetComponentInChildren<engine::ui::Graphic>();
}

engine::ui::Graphic* GraphicBehaviour::Graphic() {
    // Awake is virtual, so an early access runs the derived class's creation step too; a fade
    // records its base alpha on this path.
    if (!m_graphic) Awake();
    return m_graphic.Get();
}

engine::ui::Graphic* GraphicBehaviour::RequireGraphic() {
    if (engine::ui::Graphic* graphic = Graphic()) return graphic;
    if (!m_missingGraphicLogged) {
        m_missingGraphicLogged = true;
        engine::Log::Warning(TypeName() + ": no interface graphic on " + GameObject()->Name() +
                             " or its active children");
    }
    return nullptr;
}

void GraphicBehaviour::Alpha(float alpha) {
    if (engine::ui::Graphic* graphic = RequireGraphic()) graphic->SetColor(Utility::WithAlpha(graphic->Color(), alpha));
}

float GraphicBehaviour::Alpha() {
    engine::ui::Graphic* graphic = RequireGraphic();
    return graphic ? graphic->Color().a : 0.0f;
}

void GraphicBehaviour::Active() { Utility::Activate(GameObject()); }

void GraphicBehaviour::Inactive() { Utility::Deactivate(GameObject()); }

// Undoes Invisible only: an object switched off by Inactive stays off until Active.
void GraphicBehaviour::Visible() {
    if (engine::ui::Graphic* graphic = RequireGraphic()) graphic->SetEnabled(true);
}

void GraphicBehaviour::Invisible() {
    if (engine::ui::Graphic* graphic = RequireGraphic()) graphic->SetEnabled(false);
}

SCOPESHOT_COMPONENT(GraphicBehaviour, RectTransformBehaviour) {
    type.Method("Active", &GraphicBehaviour::Active);
    type.Method("Inactive", &GraphicBehaviour::Inactive);
    type.Method("Visible", &GraphicBehaviour::Visible);
    type.Method("Invisible", &GraphicBehaviour::Invisible);
}
