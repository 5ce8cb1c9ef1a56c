/*
 * Sizes two bars to the screen margins outside the safe area. Awake reads the screen values, Sizes
 * computes from its arguments alone, and Resize applies the result to each bar that is set.
 */
#include "interface/widgets/OutareaBehaviour.h"

#include <algorithm>

#include "engine/core/ComponentType.h"

namespace {

void Resize(engine::ui::RectTransform* rect, const engine::Vector2& size) {
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, size.y);
}

} // namespace

// Deliberate: the bars take the pixel insets as their sizes, and their names read swapped against the sides they get.
std::pair<engine::Vector2, engine::Vector2> OutareaBehaviour::Sizes(float width, float height, const engine::Rect& safe,
                                                                    engine::platform::ScreenOrientation orientation) {
    if (orientation == engine::platform::ScreenOrientation::Portrait) {
        // On a 1080 x 2400 screen with a safe area at (0, 60) of 1080 x 2250, navigation gets (0,
        // 90) and status gets (0, 60).
        const engine::Vector2 navigation(width - safe.width - safe.x, height - safe.height - safe.y);
        const engine::Vector2 status(safe.x, safe.y);
        return {navigation, status};
    }
    // In other orientations both bars take the larger margin of each axis: at width 2400 with safe
    // x 80 and safe width 2280, the margins are 80 and 40, so a is 80.
    const float a = std::max(safe.x, width - safe.width - safe.x);
    const float b = std::max(safe.y, height - safe.height - safe.y);
    return {engine::Vector2(a, b), engine::Vector2(a, b)};
}

void OutareaBehaviour::Awake() {
    using engine::platform::Screen;
    // The names must follow the order of the returned pair; both parts have the same type, so a
    // swap would compile unnoticed.
    const auto [navigation, status] = Sizes(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()),
                                            Screen::SafeArea(), Screen::Orientation());
    Resize(m_navigation.Get(), navigation);
    Resize(m_status.Get(), status);
}

SCOPESHOT_COMPONENT(OutareaBehaviour, engine::Component) {
    type.Field("m_navigation", &OutareaBehaviour::m_navigation);
    type.Field("m_status", &OutareaBehaviour::m_status);
}
