/*
 * Copies interface templates under a parent transform. The forms of Open that take a path alone, a
 * canvas or a position work out the parent and end in the form that takes a transform, the one
 * place that calls Utility::Instantiate. The canvas is read from the play root at each call.
 */
#include "framework/canvas/InterfaceLoader.h"

#include "engine/ui/RectTransform.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/shell/PlayBehaviour.h"
#include "framework/util/Utility.h"

CanvasBehaviour* InterfaceLoader::Canvas() {
    PlayBehaviour* root = PlayBehaviourBase::This.Get();
    return root ? root->uiCanvas.Get() : nullptr;
}

CanvasBehaviour* InterfaceLoader::UiCanvas() { return Canvas(); }

engine::Transform* InterfaceLoader::Open(const std::string& path) { return Open(path, Canvas()); }

engine::Transform* InterfaceLoader::Open(const std::string& path, CanvasBehaviour* canvas) {
    if (path.empty()) return nullptr;
    if (!canvas) canvas = Canvas();
    if (!canvas) return nullptr;
    return Open(path, static_cast<engine::Transform*>(canvas->Transform()));
}

engine::Transform* InterfaceLoader::Open(const std::string& path, engine::Transform* parent) {
    if (path.empty() || !parent) return nullptr;
    return Utility::Instantiate(parent, path);
}

engine::Transform* InterfaceLoader::Open(const engine::Vector3& position, const std::string& path) {
    if (path.empty()) return nullptr;
    CanvasBehaviour* canvas = Canvas();
    if (!canvas) return nullptr;
    engine::Transform* copy = Open(path, static_cast<engine::Transform*>(canvas->Transform()));
    // The cast also yields null for a null copy, so one test covers both a failed copy and a root
    // without a rectangle.
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(copy);
    if (!rect) return nullptr;
    rect->SetPosition(position);
    return rect;
}
