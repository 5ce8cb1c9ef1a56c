// The view pattern: one live instance per view kept in its static `instance`, `ON` opening the template by name under
// the interface canvas (or showing the live one), `OFF` hiding or releasing it, queued openings through the message
// queue that `OFF` cancels, and the base view's clocks, order and close button.

#include <gtest/gtest.h>

#include "interface/InterfaceFixture.h"
#include "engine/core/Time.h"
#include "interface/buttons/ButtonClose.h"
#include "interface/views/ViewBehaviour.h"
#include "interface/views/ViewClear.h"
#include "interface/views/ViewTabToStart.h"

namespace {

using uitest::ChildrenNamed;

// Drives ViewTabToStart and ViewClear through their static calls on a fresh application and
// canvas, stepping frames so that releases and queued openings take effect. The two differ in OFF:
// the first is only hidden and stays live, the second is released. For ViewClear, Is(true) also
// counts an opening still in the queue, while Is(false) and Get see only a live view. The bare
// fixture further down skips these roots, so that its tests can leave one out or create them in
// another order.
class ViewPattern : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        canvas = uitest::MakeInterfaceCanvas();
        Step();
    }
    // Counts objects under the canvas rather than trusting the static instance, which could not
    // reveal a second copy. Opened templates carry the "(Clone)" suffix, so the name must include
    // it.
    std::size_t Copies(const char* name) { return ChildrenNamed(canvas->Transform(), name).size(); }
    CanvasBehaviour* canvas = nullptr;
};

TEST_F(ViewPattern, TapToStartOpensOnceAndIsOnlyHiddenByOff) {
    EXPECT_FALSE(ViewTabToStart::Is());
    ViewTabToStart::ON();
    ViewTabToStart* view = ViewTabToStart::Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GameObject()->Transform()->Parent(), canvas->Transform());
    EXPECT_EQ(Copies("TabToStart(Clone)"), 1u);

    ViewTabToStart::OFF();
    Step();
    EXPECT_TRUE(ViewTabToStart::Is()) << "hidden, still live";
    EXPECT_EQ(ViewTabToStart::Get(), view);
    EXPECT_FALSE(view->GameObject()->ActiveSelf());

    ViewTabToStart::ON();
    EXPECT_EQ(ViewTabToStart::Get(), view) << "the live view is shown again, not opened anew";
    EXPECT_TRUE(view->GameObject()->ActiveSelf());
    EXPECT_EQ(Copies("TabToStart(Clone)"), 1u);

    // Release, unlike OFF, ends the view, so after a frame the next ON has to build a new one.
    view->Release();
    Step();
    EXPECT_FALSE(ViewTabToStart::Is());
    ViewTabToStart::ON();
    EXPECT_NE(ViewTabToStart::Get(), nullptr) << "a released view is opened again from its template";
}

TEST_F(ViewPattern, ClearOpensOneViewAndOffReleasesIt) {
    ViewClear::ON(0.0f);
    ViewClear::ON(0.0f);
    Step();
    EXPECT_EQ(Copies("Clear(Clone)"), 1u);
    ASSERT_TRUE(ViewClear::Is(false));

    ViewClear::OFF();
    Step();
    EXPECT_FALSE(ViewClear::Is(true));
    EXPECT_EQ(ViewClear::Get(), nullptr);
    EXPECT_EQ(Copies("Clear(Clone)"), 0u);
}

TEST_F(ViewPattern, ADelayedOpeningStandsAgainstALaterOne) {
    ViewClear::ON(1.5f);
    Step(30);  // 0.5 s
    // If this call were queued it would fall due at 0.5 + 1.5 = 2.0 s. A view present at 1.6 s
    // therefore comes from the first call, and a single copy at 2.6 s shows that no other
    // followed.
    ViewClear::ON(1.5f);
    EXPECT_TRUE(ViewClear::Is(true));
    EXPECT_FALSE(ViewClear::Is(false));
    Step(54);  // 1.4 s after the first call
    EXPECT_EQ(ViewClear::Get(), nullptr);
    Step(12);  // 1.6 s
    EXPECT_NE(ViewClear::Get(), nullptr) << "the first call decides the moment";
    Step(60);  // 2.6 s: the second call queued nothing
    EXPECT_EQ(Copies("Clear(Clone)"), 1u);
}

TEST_F(ViewPattern, OffCancelsAQueuedOpening) {
    ViewClear::ON(1.0f);
    Step(30);
    // Half of the 1.0 s delay is still left here. The 90 frames below run 1.0 s past the moment
    // the opening was due.
    ViewClear::OFF();
    EXPECT_FALSE(ViewClear::Is(true));
    Step(90);
    EXPECT_EQ(ViewClear::Get(), nullptr);
    EXPECT_EQ(Copies("Clear(Clone)"), 0u);
}

// Each test builds only the roots it names.
using ViewPatternBare = uitest::InterfaceTest;

TEST_F(ViewPatternBare, WithoutAnInterfaceCanvasNothingOpens) {
    uitest::MakeApplication();
    // The immediate opening is given up, not kept for later: even Is(true), which would see a
    // queued one, answers false.
    ViewClear::ON(0.0f);
    ViewTabToStart::ON();
    Step();
    EXPECT_FALSE(ViewClear::Is(true));
    EXPECT_FALSE(ViewTabToStart::Is());
}

TEST_F(ViewPatternBare, DelayedOpeningsBeforeTheApplicationAreDropped) {
    uitest::MakeInterfaceCanvas();
    // The application does not exist yet, so the request is lost at once. Creating it afterwards
    // does not bring the request back, though 60 frames are twice the delay.
    ViewClear::ON(0.5f);
    EXPECT_FALSE(ViewClear::Is(true));
    uitest::MakeApplication();
    Step(60);
    EXPECT_EQ(ViewClear::Get(), nullptr);
}

TEST_F(ViewPattern, SinceCountsOnTheAskedClock) {
    ViewClear::ON(0.0f);
    ViewClear* view = ViewClear::Get();
    ASSERT_NE(view, nullptr);
    Step(30);
    EXPECT_NEAR(view->Since(false), 0.5f, 1e-4f);
    EXPECT_NEAR(view->Since(true), 0.5f, 1e-4f);
    // From here only the unscaled clock moves: 30 more frames take it from 0.5 to 1.0 s.
    engine::Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_NEAR(view->Since(false), 0.5f, 1e-4f) << "game time stands still";
    EXPECT_NEAR(view->Since(true), 1.0f, 1e-4f) << "unscaled time goes on";
}

TEST_F(ViewPattern, ForeDrawsTheViewAboveItsSiblings) {
    ViewClear::ON(0.0f);
    ViewTabToStart::ON();
    ViewClear* clear = ViewClear::Get();
    ASSERT_NE(clear, nullptr);
    engine::Transform* own = clear->GameObject()->Transform();
    // The view opened second sits after this one, so there is a real move for Fore to make. The
    // last sibling is drawn on top.
    ASSERT_LT(own->SiblingIndex(), canvas->Transform()->ChildCount() - 1);
    clear->Fore();
    EXPECT_EQ(own->SiblingIndex(), canvas->Transform()->ChildCount() - 1);
}

TEST_F(ViewPattern, TheCloseButtonFindsItsViewAboveItEvenWhenInactive) {
    engine::GameObject* root = engine::GameObject::Create("View", true);
    root->Transform()->SetParent(canvas->Transform());
    // Deactivated before the view and button are added, so the search upwards has to find a view
    // on an inactive object.
    root->SetActive(false);
    auto* view = root->AddComponent<ViewBehaviour>();
    engine::GameObject* buttonObject = engine::GameObject::Create("Close", true);
    buttonObject->Transform()->SetParent(root->Transform());
    auto* close = buttonObject->AddComponent<ButtonClose>();
    close->Awake();  // the content may reach the button before its view is shown
    EXPECT_EQ(close->View(), view);
    // The reference is taken before Execute because the object is destroyed by it; a raw pointer
    // could not be tested afterwards.
    const engine::Ref<engine::GameObject> viewObject(root);
    EXPECT_TRUE(close->Execute());
    Step();
    EXPECT_FALSE(viewObject);

    // Without a view it still answers true and does nothing.
    auto* lonely = engine::GameObject::Create("Lonely", true)->AddComponent<ButtonClose>();
    EXPECT_EQ(lonely->View(), nullptr);
    EXPECT_TRUE(lonely->Execute());
}

} // namespace
