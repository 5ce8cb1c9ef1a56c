// The tap-to-start view starts play on the first press of the primary pointer outside the interface, or on a release
// of the space key, once the stage has been up for 0.15 s; its prompt blinks on game time and hides itself on a
// press for good; the view survives the stage and is shown again by the next one.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "interface/InterfaceFixture.h"
#include "interface/StageProbe.h"
#include "interface/views/TabToStartBehaviour.h"
#include "interface/views/ViewTabToStart.h"

namespace {

using engine::input::KeyCode;

class TapToStartGate : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        canvas = uitest::MakeInterfaceCanvas();
        stage = NewStage();
    }
    // A stage at the current time; its first frame opens the tap-to-start view.
    uitest::StageProbe* NewStage() {
        auto* made = engine::GameObject::Create("Stage")->AddComponent<uitest::StageProbe>();
        Step();
        return made;
    }
    static engine::GameObject* ViewObject() {
        ViewTabToStart* view = ViewTabToStart::Get();
        return view ? view->GameObject() : nullptr;
    }
    const engine::Vector2 kPlayArea = uitest::Screen({0, -600});

    CanvasBehaviour* canvas = nullptr;
    uitest::StageProbe* stage = nullptr;
};

TEST_F(TapToStartGate, TheStageOpensTheViewAndAPressOutsideTheInterfaceStartsPlay) {
    ASSERT_NE(ViewObject(), nullptr);
    EXPECT_TRUE(ViewObject()->ActiveSelf());
    Step(10);
    MouseButton(true, kPlayArea);
    EXPECT_EQ(stage->starts, 1);
    EXPECT_TRUE(stage->IsPlay());
    EXPECT_FALSE(ViewObject()->ActiveSelf());
    EXPECT_TRUE(ViewTabToStart::Is()) << "hidden, not released";
}

TEST_F(TapToStartGate, APressInTheFirstTenthsOfASecondDoesNothing) {
    MouseButton(true, kPlayArea);  // 2 frames after the stage came up
    MouseButton(false, kPlayArea);
    EXPECT_EQ(stage->starts, 0);
    EXPECT_TRUE(ViewObject()->ActiveSelf());
    Step(4);
    MouseButton(true, kPlayArea);  // frame 8: 0.133 s
    EXPECT_EQ(stage->starts, 0);
    MouseButton(false, kPlayArea);
    Step(2);
    MouseButton(true, kPlayArea);  // frame 12: 0.2 s
    EXPECT_EQ(stage->starts, 1);
}

TEST_F(TapToStartGate, APressOverAnInterfaceElementDoesNotStart) {
    engine::GameObject* button = engine::GameObject::Create("Button", true);
    button->Transform()->SetParent(canvas->Transform(), false);
    auto* rect = static_cast<engine::ui::RectTransform*>(button->Transform());
    rect->SetSizeDelta({300, 300});
    rect->SetAnchoredPosition({0, 0});
    button->AddComponent<engine::ui::Image>();  // a ray-cast target
    Step(12);
    Tap(uitest::Screen({0, 0}));
    EXPECT_EQ(stage->starts, 0);
    EXPECT_TRUE(ViewObject()->ActiveSelf());
    MouseButton(true, kPlayArea);
    EXPECT_EQ(stage->starts, 1);
}

TEST_F(TapToStartGate, TheSpaceKeyStartsOnItsRelease) {
    Step(12);
    Key(KeyCode::Space, true);
    EXPECT_EQ(stage->starts, 0);
    Key(KeyCode::Space, false);
    EXPECT_EQ(stage->starts, 1);
    EXPECT_FALSE(ViewObject()->ActiveSelf());
}

TEST_F(TapToStartGate, WithoutAStageNothingStarts) {
    engine::Destroy(stage->GameObject());
    Step(12);
    MouseButton(true, kPlayArea);
    Key(KeyCode::Space, true);
    Key(KeyCode::Space, false);
    ASSERT_NE(ViewObject(), nullptr);
    EXPECT_TRUE(ViewObject()->ActiveSelf());
}

TEST_F(TapToStartGate, ThePromptBlinksOnGameTimeHiddenFirst) {
    ASSERT_NE(TabToStartBehaviour::instance.Get(), nullptr);
    auto* prompt = TabToStartBehaviour::instance.Get();
    const auto graphics = prompt->GameObject()->GetComponentsInChildren<engine::ui::Graphic>(true);
    ASSERT_FALSE(graphics.empty());
    auto shown = [&] {
        for (engine::ui::Graphic* g : graphics)
            if (!g->Enabled()) return false;
        return true;
    };
    auto hidden = [&] {
        for (engine::ui::Graphic* g : graphics)
            if (g->Enabled()) return false;
        return true;
    };
    struct Probe {
        int frame;  // absolute frame; frame f ends at game time f / 60
        bool shown;
    };
    int now = engine::Time::FrameCount();
    for (const Probe p : {Probe{30, false}, Probe{59, false}, Probe{61, true}, Probe{119, true}, Probe{121, false},
                          Probe{181, true}}) {
        Step(p.frame - now);
        now = p.frame;
        SCOPED_TRACE("frame " + std::to_string(p.frame));
        EXPECT_TRUE(p.shown ? shown() : hidden());
    }
    engine::Time::SetTimeScale(0.0f);
    Step(120);
    EXPECT_TRUE(shown()) << "with the clock stopped the prompt stays as it is";
}

TEST_F(TapToStartGate, TheViewIsReusedByTheNextStage) {
    ViewTabToStart* view = ViewTabToStart::Get();
    Step(12);
    MouseButton(true, kPlayArea);
    ASSERT_EQ(stage->starts, 1);

    engine::Destroy(stage->GameObject());
    Step();
    stage = NewStage();
    EXPECT_EQ(ViewTabToStart::Get(), view);
    EXPECT_TRUE(ViewObject()->ActiveSelf());
    // The view runs before its prompt in a frame, so the press that started play hid the view before the prompt
    // could see it: the prompt comes back with the view.
    EXPECT_TRUE(TabToStartBehaviour::Is());
}

TEST_F(TapToStartGate, APressThatStartsNothingHidesThePromptForGood) {
    MouseButton(true, kPlayArea);  // too early to start
    MouseButton(false, kPlayArea);
    EXPECT_TRUE(ViewObject()->ActiveSelf());
    EXPECT_FALSE(TabToStartBehaviour::Is());
    Step(12);
    MouseButton(true, kPlayArea);
    ASSERT_EQ(stage->starts, 1);

    engine::Destroy(stage->GameObject());
    Step();
    stage = NewStage();
    EXPECT_TRUE(ViewObject()->ActiveSelf());
    EXPECT_FALSE(TabToStartBehaviour::Is()) << "deliberate: nothing shows the prompt again";
    TabToStartBehaviour::Active();
    EXPECT_TRUE(TabToStartBehaviour::Is()) << "the content may show it again";
}

} // namespace
