/*
 * Fits an object to the device's screen by writing one of four layout records onto its transform.
 * Awake must fetch the transform and the optional rectangle first, because the later steps work
 * through those two pointers. Init then tests the screen classes in order and hands the first
 * match to ChangePositionAndScale, which writes just the non-zero parts. The two blocks at the end
 * register the layout fields by name and leave out the pointers and the initialized flag.
 */
#include "studio/extensions/ResolutionResolver.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldInfoImpl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "studio/extensions/RectTransformExtensions.h"
#include "studio/managers/DeviceManager.h"

namespace Ardentix::Standard {

void ResolutionResolver::SetPos(const engine::Vector3& pos) {
    if (rectTrans) rectTrans->SetAnchoredPosition(engine::Vector2(pos.x, pos.y));
    else if (trans) trans->SetLocalPosition(pos);
}

void ResolutionResolver::Init() {
    if (initialized) return;
    // Set before the screen tests, so a device that matches no class uses up the single attempt
    // too.
    initialized = true;
    if (DeviceManager::StandardScreen()) ChangePositionAndScale(standard);
    else if (DeviceManager::GalaxyScreen()) ChangePositionAndScale(galaxy);
    else if (DeviceManager::GalaxyTabScreen()) ChangePositionAndScale(galaxyTab);
    else if (DeviceManager::IpadScreen()) ChangePositionAndScale(ipad);
}

void ResolutionResolver::ChangePositionAndScale(const ResolutionInfo& info) {
    // Stored ahead of the null test, so CurResolutionInfo reports this record even when there is
    // no transform to change.
    m_curResolutionInfo = info;
    if (!trans) return;
    // Each axis falls back on its own: Pos (0, 120) on a rectangle at (40, 10) gives (40, 120). A
    // record therefore cannot ask for the coordinate 0 while the other axis is set.
    if (info.Pos.x != 0.0f || info.Pos.y != 0.0f) {
        const engine::Vector2 current =
            rectTrans ? rectTrans->AnchoredPosition()
                      : engine::Vector2(trans->LocalPosition().x, trans->LocalPosition().y);
        // Deliberate: z becomes 0 on a plain object, as the layout records carry no depth.
        SetPos(engine::Vector3(info.Pos.x != 0.0f ? info.Pos.x : current.x,
                               info.Pos.y != 0.0f ? info.Pos.y : current.y, 0.0f));
    }
    if (info.Scale != 0.0f) trans->SetLocalScale(engine::Vector3(info.Scale, info.Scale, info.Scale));
    if (!rectTrans) return;
    if (info.Size.x != 0.0f || info.Size.y != 0.0f) {
        const engine::Vector2 current = rectTrans->SizeDelta();
        rectTrans->SetSizeDelta(engine::Vector2(info.Size.x != 0.0f ? info.Size.x : current.x,
                                                info.Size.y != 0.0f ? info.Size.y : current.y));
    }
    // The four insets are tested separately, so a record can move one edge and leave the opposite
    // one as the scene has it.
    if (info.OffsetHorizontal.x != 0.0f) RectTransformExtensions::Left(rectTrans, info.OffsetHorizontal.x);
    if (info.OffsetHorizontal.y != 0.0f) RectTransformExtensions::Right(rectTrans, info.OffsetHorizontal.y);
    if (info.OffsetVertical.x != 0.0f) RectTransformExtensions::Top(rectTrans, info.OffsetVertical.x);
    if (info.OffsetVertical.y != 0.0f) RectTransformExtensions::Bottom(rectTrans, info.OffsetVertical.y);
}

void ResolutionResolver::Awake() {
    trans = Transform();
    rectTrans = GameObject()->GetComponent<engine::ui::RectTransform>();
    Init();
}

SCOPESHOT_RECORD(ResolutionInfo) {
    type.Field("Pos", &ResolutionInfo::Pos);
    type.Field("Scale", &ResolutionInfo::Scale);
    type.Field("Size", &ResolutionInfo::Size);
    type.Field("OffsetHorizontal", &ResolutionInfo::OffsetHorizontal);
    type.Field("OffsetVertical", &ResolutionInfo::OffsetVertical);
}

SCOPESHOT_COMPONENT(ResolutionResolver, engine::Component) {
    type.Field("standard", &ResolutionResolver::standard);
    type.Field("galaxy", &ResolutionResolver::galaxy);
    type.Field("galaxyTab", &ResolutionResolver::galaxyTab);
    type.Field("ipad", &ResolutionResolver::ipad);
}

} // namespace Ardentix::Standard
