// The target indicator follows a world object on the interface canvas: pinned inside the border and shown while the
// object is off screen or within the indicator's size of the edge, hidden well inside the screen, labelled with the
// distance from the player in whole metres, and gone once its object is gone.

#include <optional>

#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/MeshText.h"
#include "framework/util/ScreenScale.h"
#include "framework/util/Utility.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "interface/InterfaceFixture.h"
#include "interface/hud/TargetIndicator.h"

namespace {

// Opens an indicator for one target, moves the target or the player in the world, steps a frame
// and reads back the anchored position, the visibility and the label. Positions count from the
// canvas centre, and the border lies one whole indicator size inside the edge: 1080 / 2 - 100 =
// 440 across and 2160 / 2 - 100 = 980 up. The size is therefore set before the indicator's first
// frame. The main camera has to exist too, since the target is projected through it. No step
// follows the opening in the set-up, so each test decides when that first frame runs.
class TargetIndicatorPinning : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        canvas = uitest::MakeInterfaceCanvas(1080.0f);  // 1080 x 2160 on the test screen
        uitest::MakeMainCamera();
        target = engine::GameObject::Create("Target");
        target->Transform()->SetPosition({0, 0, 10});
        Step();
        TargetIndicator::ON(target->Transform());
        indicator = TargetIndicator::Get();
        if (indicator) indicator->Transform()->SetSizeDelta({100, 100});
    }
    engine::Vector2 At() const { return indicator->Transform()->AnchoredPosition(); }
    // Shown and hidden are separate checks rather than opposites: an indicator with only some
    // graphics enabled passes neither. Graphics on inactive children count as well.
    bool Shown() const {
        for (engine::ui::Graphic* g : indicator->GameObject()->GetComponentsInChildren<engine::ui::Graphic>(true))
            if (!g->Enabled()) return false;
        return true;
    }
    bool Hidden() const {
        for (engine::ui::Graphic* g : indicator->GameObject()->GetComponentsInChildren<engine::ui::Graphic>(true))
            if (g->Enabled()) return false;
        return true;
    }
    std::string Label() const {
        return indicator->GameObject()->GetComponentInChildren<engine::ui::MeshText>()->Content();
    }

    CanvasBehaviour* canvas = nullptr;
    engine::GameObject* target = nullptr;
    TargetIndicator* indicator = nullptr;
};

TEST_F(TargetIndicatorPinning, OpensForItsTargetOnTheCanvas) {
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->Target(), target->Transform());
    EXPECT_EQ(indicator->GameObject()->Transform()->Parent(), canvas->Transform());
    ASSERT_FLOAT_EQ(ScreenScale::CanvasWidth(), 1080.0f);
    ASSERT_FLOAT_EQ(ScreenScale::CanvasHeight(), 2160.0f);

    // Passing null is ignored in both calls: the indicator keeps the target it has, and `ON`
    // leaves the live indicator in place.
    indicator->SetTarget(nullptr);
    EXPECT_EQ(indicator->Target(), target->Transform()) << "none does not replace the target";
    TargetIndicator::ON(nullptr);
    EXPECT_EQ(TargetIndicator::Get(), indicator) << "nothing opens for none";
}

// Each axis is clamped by itself: an object far to the right at eye height gives 440 and 0, one
// far down and right gives 440 and -980. Being clamped on one axis is enough to show the
// indicator.
TEST_F(TargetIndicatorPinning, PinnedAtTheBorderAndShownOffScreenHiddenInside) {
    ASSERT_NE(indicator, nullptr);
    struct Case {
        const char* where;
        engine::Vector3 position;
        std::optional<float> x;  // none: the projected x, between the centre and the border
        float y;
        bool shown;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 0.0f, 0, false},
        {"far right", {20, 0, 10}, 440.0f, 0, true},
        {"far left", {-20, 0, 10}, -440.0f, 0, true},
        {"far up", {0, 40, 10}, 0.0f, 980, true},
        {"far down and right", {20, -40, 10}, 440.0f, -980, true},
        {"a little right of centre", {0.5f, 0, 10}, std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        target->Transform()->SetPosition(c.position);
        Step();
        const engine::Vector2 at = At();
        if (c.x) {
            EXPECT_NEAR(at.x, *c.x, 0.01f);
        } else {
            // The exact projection depends on the camera, so this case checks only that x follows
            // the object without reaching the border.
            EXPECT_GT(at.x, 1.0f);
            EXPECT_LT(at.x, 440.0f);
        }
        EXPECT_NEAR(at.y, c.y, 0.01f);
        EXPECT_TRUE(c.shown ? Shown() : Hidden());
    }
}

TEST_F(TargetIndicatorPinning, AnObjectInsideTheScreenButWithinTheIndicatorOfTheEdgeCountsAsAtTheBorder) {
    ASSERT_NE(indicator, nullptr);
    target->Transform()->SetPosition({2.62f, 0, 10});
    const engine::Vector2 screen = Utility::WorldToScreen(target->Transform()->Position());
    // Screen pixels are half a canvas unit here, so the centre is at 270 and the border at 270 +
    // 440 / 2 = 490. Between 490 and 540 the object is still visible but already past the border,
    // which makes the indicator stick at 440 and show.
    ASSERT_GT(screen.x, 270.0f + 440.0f / 2.0f) << "past the indicator's width from the edge";
    ASSERT_LT(screen.x, 540.0f) << "still on screen";
    Step();
    EXPECT_NEAR(At().x, 440.0f, 0.01f);
    EXPECT_TRUE(Shown());
}

TEST_F(TargetIndicatorPinning, TheLabelTellsTheWholeMetresToThePlayer) {
    ASSERT_NE(indicator, nullptr);
    // This is the indicator's first frame, which clears the template's text.
    Step();
    EXPECT_EQ(Label(), "") << "cleared at its first frame; without a player it stays as it is";

    engine::GameObject* playerObject = engine::GameObject::Create("Player");
    playerObject->AddComponent<PlayerBehaviour>();
    // The player stands straight behind the target along z, so the distance is the case's own
    // number; 12.99 gives 12m because the fraction is dropped, not rounded.
    for (const auto& [distance, text] : {std::pair{12.99f, "12m"}, std::pair{0.4f, "0m"}, std::pair{30.0f, "30m"}}) {
        playerObject->Transform()->SetPosition({0, 0, 10 - distance});
        Step();
        EXPECT_EQ(Label(), text);
    }
    // Both move to x = 20, which pins the indicator to the border; the label must still give the
    // world distance, 10 - 5 = 5.
    target->Transform()->SetPosition({20, 0, 10});  // hidden or shown, the label is written
    playerObject->Transform()->SetPosition({20, 0, 5});
    Step();
    EXPECT_EQ(Label(), "5m");
}

TEST_F(TargetIndicatorPinning, TheIndicatorGoesOnceItsObjectIsGone) {
    ASSERT_NE(indicator, nullptr);
    // This reference turns false once the object is destroyed, so the check needs no access to the
    // dead indicator.
    const engine::Ref<engine::GameObject> own(indicator->GameObject());
    engine::Destroy(target);
    Step();  // the target goes at the end of this frame
    Step();  // the indicator sees it gone and removes itself
    EXPECT_FALSE(own);
    EXPECT_EQ(TargetIndicator::Get(), nullptr);
}

} // namespace
