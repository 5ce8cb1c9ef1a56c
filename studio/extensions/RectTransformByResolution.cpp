/*
 * Lays out one rectangle from one of four sets of values, chosen by asking DeviceManager which
 * screen class holds. Awake fetches the rectangle and calls Init, which picks the set and hands it
 * to ChangePositionAndScale. That method treats each 0 as "keep the present value", so a set may
 * fill in only what differs from the scene. DeviceManager must be able to answer before this
 * component is created, because the choice is made once.
 */
#include "studio/extensions/RectTransformByResolution.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "studio/extensions/RectTransformExtensions.h"
#include "studio/managers/DeviceManager.h"

namespace Ardentix::Standard {

void RectTransformByResolution::Init() {
    if (initialized) return;
    // Set before the screen is tested, so the one attempt is used up even when no class holds; the
    // rectangle then stays as it was and both ignore flags stay false.
    initialized = true;
    if (DeviceManager::StandardScreen())
        ChangePositionAndScale(posStandard, scaleStandard, sizeStandard, offsetHorizontalStandard,
                               offsetVerticalStandard);
    else if (DeviceManager::GalaxyScreen())
        ChangePositionAndScale(posGalaxy, scaleGalaxy, sizeGalaxy, offsetHorizontalGalaxy, offsetVerticalGalaxy);
    else if (DeviceManager::GalaxyTabScreen())
        ChangePositionAndScale(posGalaxyTab, scaleGalaxyTab, sizeGalaxyTab, offsetHorizontalGalaxyTab,
                               offsetVerticalGalaxyTab);
    else if (DeviceManager::IpadScreen())
        ChangePositionAndScale(posIpad, scaleIpad, sizeIpad, offsetHorizontalIpad, offsetVerticalIpad);
}

void RectTransformByResolution::ChangePositionAndScale(const engine::Vector2& pos, float scale,
                                                       const engine::Vector2& size,
                                                       const engine::Vector2& offsetHorizontal,
                                                       const engine::Vector2& offsetVertical) {
    // Returns before the flags are touched, so without a rectangle they keep their earlier values.
    if (!rectTrans) return;
    ignorePos = true;
    ignoreScale = true;
    // Each axis is decided alone: pos (0, 120) on a rectangle at (30, 50) gives (30, 120). One
    // non-zero axis is enough to clear ignorePos. An exact 0 can't be requested through these
    // values.
    if (pos.x != 0.0f || pos.y != 0.0f) {
        const engine::Vector2 current = rectTrans->AnchoredPosition();
        rectTrans->SetAnchoredPosition(engine::Vector2(pos.x != 0.0f ? pos.x : current.x,
                                                       pos.y != 0.0f ? pos.y : current.y));
        ignorePos = false;
    }
    // One factor serves all three axes, so the element keeps its proportions.
    if (scale != 0.0f) {
        rectTrans->SetLocalScale(engine::Vector3(scale, scale, scale));
        ignoreScale = false;
    }
    if (size.x != 0.0f || size.y != 0.0f) {
        const engine::Vector2 current = rectTrans->SizeDelta();
        rectTrans->SetSizeDelta(engine::Vector2(size.x != 0.0f ? size.x : current.x,
                                                size.y != 0.0f ? size.y : current.y));
    }
    // In the horizontal pair x is the left inset and y the right; in the vertical pair x is the
    // top and y the bottom. Thus (20, 0) horizontally moves the left edge and leaves the right.
    // Insets come after position and size, so they have the last word on an edge.
    if (offsetHorizontal.x != 0.0f) RectTransformExtensions::Left(rectTrans, offsetHorizontal.x);
    if (offsetHorizontal.y != 0.0f) RectTransformExtensions::Right(rectTrans, offsetHorizontal.y);
    if (offsetVertical.x != 0.0f) RectTransformExtensions::Top(rectTrans, offsetVertical.x);
    if (offsetVertical.y != 0.0f) RectTransformExtensions::Bottom(rectTrans, offsetVertical.y);
}

void RectTransformByResolution::Awake() {
    // Must come before Init: with a null rectangle the values would be dropped, and Init would not
    // try again.
    rectTrans = GameObject()->GetComponent<engine::ui::RectTransform>();
    resolution = engine::platform::Screen::CurrentResolution();
    Init();
}

// Makes the five values of each of the four screen classes available as fields. The rectangle,
// resolution and flags are left out, since they are filled in while running.
SCOPESHOT_COMPONENT(RectTransformByResolution, engine::Component) {
    type.Field("posStandard", &RectTransformByResolution::posStandard);
    type.Field("scaleStandard", &RectTransformByResolution::scaleStandard);
    type.Field("sizeStandard", &RectTransformByResolution::sizeStandard);
    type.Field("offsetHorizontalStandard", &RectTransformByResolution::offsetHorizontalStandard);
    type.Field("offsetVerticalStandard", &RectTransformByResolution::offsetVerticalStandard);
    type.Field("posGalaxy", &RectTransformByResolution::posGalaxy);
    type.Field("scaleGalaxy", &RectTransformByResolution::scaleGalaxy);
    type.Field("sizeGalaxy", &RectTransformByResolution::sizeGalaxy);
    type.Field("offsetHorizontalGalaxy", &RectTransformByResolution::offsetHorizontalGalaxy);
    type.Field("offsetVerticalGalaxy", &RectTransformByResolution::offsetVerticalGalaxy);
    type.Field("posGalaxyTab", &RectTransformByResolution::posGalaxyTab);
    type.Field("scaleGalaxyTab", &RectTransformByResolution::scaleGalaxyTab);
    type.Field("sizeGalaxyTab", &RectTransformByResolution::sizeGalaxyTab);
    type.Field("offsetHorizontalGalaxyTab", &RectTransformByResolution::offsetHorizontalGalaxyTab);
    type.Field("offsetVerticalGalaxyTab", &RectTransformByResolution::offsetVerticalGalaxyTab);
    type.Field("posIpad", &RectTransformByResolution::posIpad);
    type.Field("scaleIpad", &RectTransformByResolution::scaleIpad);
    type.Field("sizeIpad", &RectTransformByResolution::sizeIpad);
    type.Field("offsetHorizontalIpad", &RectTransformByResolution::offsetHorizontalIpad);
    type.Field("offsetVerticalIpad", &RectTransformByResolution::offsetVerticalIpad);
}

} // namespace Ardentix::Standard
