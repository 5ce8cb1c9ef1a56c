#pragma once
/// Edge insets, anchored position, size, anchors and a full-screen setting for interface rectangles. Insets are
/// positive inwards (`Right` and `Top` with 20 pull those edges 20 units in); the edge setters return their rectangle
/// so that calls chain. A missing rectangle is logged and left alone.

#include "engine/ui/RectTransform.h"

namespace Ardentix::Standard {

enum class HorizontalAnchor { Left = 0, Middle = 1, Right = 2, Stretch = 3 };
enum class VerticalAnchor { Bottom = 0, Middle = 1, Top = 2, Stretch = 3 };

class RectTransformExtensions {
public:
    /// Offset min x = x (left inset).
    static engine::ui::RectTransform* Left(engine::ui::RectTransform* rect, float x);
    /// Offset max x = -x (right inset).
    static engine::ui::RectTransform* Right(engine::ui::RectTransform* rect, float x);
    /// Offset max y = -y (top inset).
    static engine::ui::RectTransform* Top(engine::ui::RectTransform* rect, float y);
    /// Offset min y = y (bottom inset).
    static engine::ui::RectTransform* Bottom(engine::ui::RectTransform* rect, float y);

    /// Anchored position x, y kept.
    static void SetAnchoredPositionX(engine::ui::RectTransform* rect, float x);
    /// Anchored position y, x kept.
    static void SetAnchoredPositionY(engine::ui::RectTransform* rect, float y);
    /// Local position z, x and y kept.
    static void SetPosZ(engine::ui::RectTransform* rect, float z);
    /// Size (size delta) width, height kept.
    static void SetWidth(engine::ui::RectTransform* rect, float width);
    /// Size (size delta) height, width kept.
    static void SetHeight(engine::ui::RectTransform* rect, float height);

    /// Stretches over the parent: anchors (0,0)-(1,1), zero insets, anchored position (0,0), z 0, scale 1, no
    /// rotation.
    static void SetFullScreen(engine::ui::RectTransform* rect);
    /// Anchors from the two anchor kinds; with `withPivot` the pivot goes to the anchors' midpoint; a stretched axis
    /// gets zero insets.
    static void SetAnchor(engine::ui::RectTransform* rect, HorizontalAnchor horizontal, VerticalAnchor vertical,
                          bool withPivot = false);
    /// Left 0, Middle 0.5, Right 1, Stretch 0 for `min` else 1.
    static float GetAnchorX(HorizontalAnchor anchor, bool min);
    /// Bottom 0, Middle 0.5, Top 1, Stretch 0 for `min` else 1.
    static float GetAnchorY(VerticalAnchor anchor, bool min);
};

} // namespace Ardentix::Standard
