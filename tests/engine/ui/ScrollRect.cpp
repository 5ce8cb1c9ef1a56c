// Scroll rectangles: dragging moves the content inside the viewport, clamped or elastic at the edges; after a
// release the content glides on and slows (on unscaled time); the normalised position reads and writes the scroll;
// the wheel scrolls too.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace uitest;
using engine::ui::MovementType;

class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeOverlayCanvas();
        // A 100 x 100 viewport over a 100 x 400 list whose top starts at the viewport's top.
        GameObject* viewport = MakeImage(canvas, "Viewport", {0, 0}, {100, 100})->GameObject();
        viewport->AddComponent<engine::ui::RectMask>();
        m_content = RectOf(MakeRect(viewport, "Content", {0, 0}, {100, 400}, {0.5f, 1}, {0.5f, 1}));
        m_scroll = viewport->AddComponent<engine::ui::ScrollRect>();
        m_scroll->SetContent(m_content);
        m_scroll->SetHorizontal(false);
    }
    float ContentY() const { return m_content->AnchoredPosition().y; }
    void Drag(std::vector<float> ys) {
        MouseDown(Screen({0, 0}));
        for (float y : ys) MouseMove(Screen({0, y}));
        MouseUp(Screen({0, ys.back()}));
    }
    RectTransform* m_content = nullptr;
    engine::ui::ScrollRect* m_scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndClampingStopsItAtTheEnds) {
    m_scroll->SetMovement(MovementType::Clamped);
    m_scroll->SetInertia(false);
    EXPECT_NEAR(m_scroll->VerticalNormalizedPosition(), 1.0f, 1e-5f);
    // The drag starts 20 px up (beyond the threshold) and follows the pointer from there.
    Drag({20, 120});
    EXPECT_NEAR(ContentY(), 100.0f, 1e-3f);
    EXPECT_NEAR(m_scroll->VerticalNormalizedPosition(), 2.0f / 3.0f, 1e-4f);
    Drag({20, 500});
    EXPECT_NEAR(ContentY(), 300.0f, 1e-3f);
    EXPECT_NEAR(m_scroll->VerticalNormalizedPosition(), 0.0f, 1e-5f);
    // The horizontal axis is off: sideways drags move nothing.
    MouseDown(Screen({0, 0}));
    MouseMove(Screen({40, 0}));
    MouseUp(Screen({40, 0}));
    EXPECT_FLOAT_EQ(m_content->AnchoredPosition().x, 0.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionWritesTheScroll) {
    std::vector<engine::Vector2> values;
    m_scroll->ValueChanged().Add([&](engine::Vector2 v) { values.push_back(v); });
    Step();
    m_scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(), 150.0f, 1e-3f);
    m_scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(ContentY(), 300.0f, 1e-3f);
    Step();
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back().y, 0.0f, 1e-5f);
}

TEST_F(ScrollRectTest, AfterAFlingTheContentGlidesOnAndSlowsEvenWithTimeStopped) {
    m_scroll->SetMovement(MovementType::Unrestricted);
    MouseDown(Screen({0, 0}));
    MouseMove(Screen({0, 20}));
    MouseMove(Screen({0, 60}));
    MouseMove(Screen({0, 100}));
    MouseUp(Screen({0, 100}));
    const float released = ContentY();
    const float speed = m_scroll->Velocity().y;
    EXPECT_GT(speed, 0.0f);
    engine::Time::SetTimeScale(0.0f);
    Step();
    const float first = ContentY() - released;
    EXPECT_GT(first, 0.0f);
    Step(30);
    EXPECT_GT(ContentY(), released + first);
    EXPECT_LT(m_scroll->Velocity().y, speed);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAfterADragPastTheEdge) {
    m_scroll->SetMovement(MovementType::Elastic);
    MouseDown(Screen({0, 0}));
    MouseMove(Screen({0, -20}));
    MouseMove(Screen({0, -120}));
    // Past the top the content gives way less than the pointer moved.
    EXPECT_LT(ContentY(), 0.0f);
    EXPECT_GT(ContentY(), -100.0f);
    MouseUp(Screen({0, -120}));
    Step(60);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivity) {
    m_scroll->SetMovement(MovementType::Clamped);
    m_scroll->SetScrollSensitivity(10.0f);
    MouseMove(Screen({0, 0}));
    engine::input::Input::Queue(engine::input::InputEvent::Scroll({0, -1}));
    Step();
    EXPECT_NEAR(ContentY(), 10.0f, 1e-3f);
    engine::input::Input::Queue(engine::input::InputEvent::Scroll({0, 5}));
    Step();
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
}

} // namespace
