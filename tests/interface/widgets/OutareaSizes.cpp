// The bars outside the safe area take the pixel insets as sizes: upright portrait splits them by side, any other
// orientation gives both bars the larger inset of each axis.

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "interface/InterfaceFixture.h"
#include "interface/widgets/OutareaBehaviour.h"

namespace {

using engine::platform::ScreenOrientation;

// Checks the bar sizes twice: first through the static Sizes calculation with explicit screens,
// then through a component that reads the current screen when it is activated.
class OutareaSizes : public uitest::InterfaceTest {};

TEST_F(OutareaSizes, PortraitSplitsTheInsetsAndLandscapeTakesTheLarger) {
    struct Case {
        float width, height;
        engine::Rect safe;
        ScreenOrientation orientation;
        engine::Vector2 navigation, status;
    };
    // The safe area is x, y, width, height. In the second case the far insets are 1080 - 30 - 1000
    // = 50 and 2340 - 80 - 2200 = 60, which go to navigation, while status takes the near ones, 30
    // and 80. Upside down, both bars take the larger of each pair: 50 and 80.
    const Case cases[] = {
        {1080, 2340, {0, 100, 1080, 2140}, ScreenOrientation::Portrait, {0, 100}, {0, 100}},
        {1080, 2340, {30, 80, 1000, 2200}, ScreenOrientation::Portrait, {50, 60}, {30, 80}},
        {2340, 1080, {80, 0, 2260, 1080}, ScreenOrientation::LandscapeLeft, {80, 0}, {80, 0}},
        {1080, 2340, {30, 80, 1000, 2200}, ScreenOrientation::PortraitUpsideDown, {50, 80}, {50, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const auto [navigation, status] = OutareaBehaviour::Sizes(c.width, c.height, c.safe, c.orientation);
        EXPECT_EQ(navigation, c.navigation);
        EXPECT_EQ(status, c.status);
    }
}

TEST_F(OutareaSizes, TheBarsAreSizedAtCreationFromTheScreen) {
    engine::platform::Screen::SetSafeAreaInsets(0, 40, 0, 60);  // 540 x 1080 headless screen
    engine::GameObject* nav = engine::GameObject::Create("Navigation", true);
    engine::GameObject* bars = engine::GameObject::Create("OutArea");
    // Kept inactive until m_navigation is assigned, because the bars are sized on activation.
    bars->SetActive(false);
    auto* outarea = bars->AddComponent<OutareaBehaviour>();
    outarea->m_navigation = static_cast<engine::ui::RectTransform*>(nav->Transform());
    bars->SetActive(true);
    const engine::Rect size = outarea->m_navigation->Rect();
    EXPECT_FLOAT_EQ(size.width, 0.0f);
    EXPECT_FLOAT_EQ(size.height, 60.0f);
    // The insets are global screen state and would carry over into later tests.
    engine::platform::Screen::SetSafeAreaInsets(0, 0, 0, 0);
}

} // namespace
