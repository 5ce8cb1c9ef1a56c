/*
 * Changes single parts of a rectangle's layout by reading the present value, replacing one
 * component and writing the whole back, so the other axis is kept. The larger operations,
 * SetFullScreen and SetAnchor, set the anchors first and then reuse the edge setters. Each public
 * method that takes a rectangle checks it through HasRect, which logs the method's name and lets
 * the caller return early.
 */
#include "studio/extensions/RectTransformExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/math/Quaternion.h"

namespace Ardentix::Standard {

namespace {

bool HasRect(const engine::ui::RectTransform* rect, const char* operation) {
    if (rect) return true;
    engine::Log::Warning(std::string("RectTransformExtensions.") + operation + ": no interface rectangle");
    return false;
}

} // namespace

engine::ui::RectTransform* RectTransformExtensions::Left(engine::ui::RectTransform* rect, float x) {
    // Null is handed back as it came, so a chain on a missing rectangle runs to its end, with one
    // warning per call.
    if (!HasRect(rect, "Left")) return rect;
    engine::Vector2 offset = rect->OffsetMin();
    offset.x = x;
    rect->SetOffsetMin(offset);
    return rect;
}

engine::ui::RectTransform* RectTransformExtensions::Right(engine::ui::RectTransform* rect, float x) {
    if (!HasRect(rect, "Right")) return rect;
    engine::Vector2 offset = rect->OffsetMax();
    // Offset max grows outwards, to the right, so an inward inset is stored negated: 20 becomes
    // -20. Top does the same upwards.
    offset.x = -x;
    rect->SetOffsetMax(offset);
    return rect;
}

engine::ui::RectTransform* RectTransformExtensions::Top(engine::ui::RectTransform* rect, float y) {
    if (!HasRect(rect, "Top")) return rect;
    engine::Vector2 offset = rect->OffsetMax();
    offset.y = -y;
    rect->SetOffsetMax(offset);
    return rect;
}

engine::ui::RectTransform* RectTransformExtensions::Bottom(engine::ui::RectTransform* rect, float y) {
    if (!HasRect(rect, "Bottom")) return rect;
    engine::Vector2 offset = rect->OffsetMin();
    offset.y = y;
    rect->SetOffsetMin(offset);
    return rect;
}

void RectTransformExtensions::SetAnchoredPositionX(engine::ui::RectTransform* rect, float x) {
    if (!HasRect(rect, "SetAnchoredPositionX")) return;
    rect->SetAnchoredPosition(engine::Vector2(x, rect->AnchoredPosition().y));
}

void RectTransformExtensions::SetAnchoredPositionY(engine::ui::RectTransform* rect, float y) {
    if (!HasRect(rect, "SetAnchoredPositionY")) return;
    rect->SetAnchoredPosition(engine::Vector2(rect->AnchoredPosition().x, y));
}

void RectTransformExtensions::SetPosZ(engine::ui::RectTransform* rect, float z) {
    if (!HasRect(rect, "SetPosZ")) return;
    engine::Vector3 local = rect->LocalPosition();
    local.z = z;
    rect->SetLocalPosition(local);
}

void RectTransformExtensions::SetWidth(engine::ui::RectTransform* rect, float width) {
    if (!HasRect(rect, "SetWidth")) return;
    rect->SetSizeDelta(engine::Vector2(width, rect->SizeDelta().y));
}

void RectTransformExtensions::SetHeight(engine::ui::RectTransform* rect, float height) {
    if (!HasRect(rect, "SetHeight")) return;
    rect->SetSizeDelta(engine::Vector2(rect->SizeDelta().x, height));
}

void RectTransformExtensions::SetFullScreen(engine::ui::RectTransform* rect) {
    if (!HasRect(rect, "SetFullScreen")) return;
    // Anchors go first because the insets are measured from them; zero insets then put the edges
    // on the parent's edges.
    rect->SetAnchorMin(engine::Vector2(0, 0));
    rect->SetAnchorMax(engine::Vector2(1, 1));
    // Runs from the inside out: Left, Top, Right, Bottom.
    Bottom(Right(Top(Left(rect, 0), 0), 0), 0);
    rect->SetAnchoredPosition(engine::Vector2(0, 0));
    SetPosZ(rect, 0);
    rect->SetLocalScale(engine::Vector3(1, 1, 1));
    rect->SetLocalRotation(engine::Quaternion::Identity());
}

void RectTransformExtensions::SetAnchor(engine::ui::RectTransform* rect, HorizontalAnchor horizontal,
                                        VerticalAnchor vertical, bool withPivot) {
    if (!HasRect(rect, "SetAnchor")) return;
    // Stretch with Top gives min (0, 1) and max (1, 1), so withPivot puts the pivot at (0.5, 1).
    const engine::Vector2 min(GetAnchorX(horizontal, true), GetAnchorY(vertical, true));
    const engine::Vector2 max(GetAnchorX(horizontal, false), GetAnchorY(vertical, false));
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    if (withPivot) rect->SetPivot(engine::Vector2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f));
    // Only a stretched axis has its insets cleared; on a fixed axis no offset is written here.
    if (horizontal == HorizontalAnchor::Stretch) Right(Left(rect, 0), 0);
    if (vertical == VerticalAnchor::Stretch) Bottom(Top(rect, 0), 0);
}

// The flag matters for Stretch alone; the other kinds give the same value for min and max, so both
// anchors meet at one point.
float RectTransformExtensions::GetAnchorX(HorizontalAnchor anchor, bool min) {
    switch (anchor) {
        case HorizontalAnchor::Left: return 0.0f;
        case HorizontalAnchor::Middle: return 0.5f;
        case HorizontalAnchor::Right: return 1.0f;
        case HorizontalAnchor::Stretch: return min ? 0.0f : 1.0f;
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which then counts
    // as Left.
    return 0.0f;
}

float RectTransformExtensions::GetAnchorY(VerticalAnchor anchor, bool min) {
    switch (anchor) {
        case VerticalAnchor::Bottom: return 0.0f;
        case VerticalAnchor::Middle: return 0.5f;
        case VerticalAnchor::Top: return 1.0f;
        case VerticalAnchor::Stretch: return min ? 0.0f : 1.0f;
    }
    // As in GetAnchorX, the fallback for values outside the enumerators; here it equals Bottom.
    return 0.0f;
}

} // namespace Ardentix::Standard
