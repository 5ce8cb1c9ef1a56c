// A slide view comes in from one canvas width off its side at its first frame, goes back out on `Out` and is
// destroyed when it arrives, unless an `In` brings it back first.

#include <gtest/gtest.h>

#include "interface/InterfaceFixture.h"
#include "interface/widgets/SlideViewBehaviour.h"

namespace {

// Slides a panel in and out through SlideViewBehaviour and follows its anchored position, its
// state and its destruction. The behaviour moves the panel with its m_translate helper, whose
// starting point tells where a slide began. The resting place is the position the panel had before
// the behaviour was added, (40, 300), and a finished slide in must end there.
class SlideViewTravel : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        canvas = uitest::MakeInterfaceCanvas(1080.0f);  // 1080 wide on the test screen
        panel = engine::GameObject::Create("News", true);
        panel->Transform()->SetParent(canvas->Transform(), false);
        rect = static_cast<engine::ui::RectTransform*>(panel->Transform());
        rect->SetAnchoredPosition({40, 300});
    }
    SlideViewBehaviour* Make(SlideDirection side) {
        // The side has to be set before the behaviour wakes, so the panel is inactive while the
        // component is added.
        panel->SetActive(false);
        auto* view = panel->AddComponent<SlideViewBehaviour>();
        view->nDirection = side;
        panel->SetActive(true);
        return view;
    }
    CanvasBehaviour* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    engine::ui::RectTransform* rect = nullptr;
};

TEST_F(SlideViewTravel, ItSlidesInFromItsSideAndOutToDestruction) {
    SlideViewBehaviour* view = Make(SlideDirection::LEFT);
    ASSERT_NE(view->m_translate.Get(), nullptr);
    EXPECT_TRUE(view->m_translate->isAnchored);
    Step();
    EXPECT_EQ(view->state, FadeDirection::IN);
    // The start is -1080 itself, not 40 - 1080 = -1040.
    EXPECT_NEAR(view->m_translate->vFrom.x, -1080.0f, 0.5f) << "the first slide starts one canvas width off";
    Step(25);  // 1/3 s and a little
    EXPECT_NEAR(rect->AnchoredPosition().x, 40.0f, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 300.0f, 1e-3f);

    // With NOTHING given, the view leaves by its own side, so x falls below 40.
    view->Out(SlideDirection::NOTHING);
    EXPECT_EQ(view->state, FadeDirection::OUT);
    Step(10);
    EXPECT_LT(rect->AnchoredPosition().x, 40.0f);
    const engine::Ref<engine::GameObject> handle = panel;
    Step(20);
    // After 30 frames, 0.5 s, the slide out is over. The object may be gone already or only
    // marked, and either counts.
    EXPECT_TRUE(!handle || handle->IsPendingDestroy());
}

TEST_F(SlideViewTravel, AnInDuringTheSlideOutBringsItBackWithoutDestruction) {
    SlideViewBehaviour* view = Make(SlideDirection::RIGHT);
    Step(25);
    view->Out(SlideDirection::LEFT);
    // 8 frames are about 0.13 s of a slide of 1/3 s, so In catches the panel midway.
    Step(8);
    const float x = rect->AnchoredPosition().x;
    view->In();
    EXPECT_NEAR(view->m_translate->vFrom.x, x, 0.5f) << "it turns back from where it is";
    // Well beyond a full slide, so a destruction still due from Out would have shown by now.
    Step(40);
    EXPECT_FALSE(panel->IsPendingDestroy());
    EXPECT_NEAR(rect->AnchoredPosition().x, 40.0f, 1e-3f);
}

TEST_F(SlideViewTravel, WithoutASideItNeverSlides) {
    SlideViewBehaviour* view = Make(SlideDirection::NOTHING);
    Step(5);
    // With no side set, neither call starts a slide, so the state stays NOTHING and Out does not
    // lead to destruction.
    view->In();
    view->Out(SlideDirection::NOTHING);
    Step(40);
    EXPECT_EQ(view->state, FadeDirection::NOTHING);
    EXPECT_FALSE(panel->IsPendingDestroy());
    EXPECT_NEAR(rect->AnchoredPosition().x, 40.0f, 1e-3f);
}

} // namespace
