#pragma once
/// Sizes the two bars that cover the screen outside the safe area, once, at creation. Upright portrait: the
/// navigation bar takes the right and top insets, the status bar the left and bottom ones; any other orientation
/// gives both bars the larger inset of each axis. Later orientation changes are not followed.

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

class OutareaBehaviour : public engine::Component {
public:
    /// The two bars (set in the scene); a missing one is skipped.
    engine::Ref<engine::ui::RectTransform> m_navigation;
    engine::Ref<engine::ui::RectTransform> m_status;

    /// Sizes the bars from the screen and its safe area.
    void Awake() override;

    /// The sizes of the navigation and status bars for a screen of `width` x `height` pixels with `safe` (origin
    /// at the bottom left) in `orientation`.
    static std::pair<engine::Vector2, engine::Vector2> Sizes(float width, float height, const engine::Rect& safe,
                                                             engine::platform::ScreenOrientation orientation);
};
