/*
 * Supplies a mask's clip box by handing its rectangle and the camera to RectUtility; a transform
 * that is not a RectTransform yields a default Rect.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"

namespace engine::ui {

engine::Rect RectMask::ScreenBox(render::Camera* camera) const {
    const auto* rect = dynamic_cast<const RectTransform*>(Transform());
    return rect ? RectUtility::ScreenBox(*rect, camera) : engine::Rect();
}

SCOPESHOT_COMPONENT(RectMask, Component) { type.RequiresRect(); }

} // namespace engine::ui
