// The squash-and-stretch bounce: the pop-in at start, its curve about the rest scale (added, not multiplied), the
// keeper of the default scale, restarts, the delayed start with the image hidden, and unscaled time.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Box.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/visual/ChubbyBehaviour.h"
#include "framework/visual/objDefaultScale.h"
#include "support/EngineTest.h"

namespace {

class SquashBounces : public testsupport::EngineTest {
protected:
    /// An icon at scale `rest` with a bounce (fields set before its creation step, as content does).
    ChubbyBehaviour* MakeIcon(float rest, bool autoStart = true, float delay = 0.0f, bool keeper = false) {
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        holder->SetActive(false);
        engine::GameObject* icon = engine::GameObject::Create("Icon", true);
        icon->Transform()->SetParent(holder->Transform());
        icon->Transform()->SetLocalScale(engine::Vector3(rest, rest, rest));
        image = icon->AddComponent<engine::ui::Image>();
        if (keeper) icon->AddComponent<objDefaultScale>();
        auto* bounce = icon->AddComponent<ChubbyBehaviour>();
        bounce->AutoStart = autoStart;
        bounce->delay = delay;
        holder->SetActive(true);
        return bounce;
    }
    static engine::Vector3 Scale(ChubbyBehaviour* bounce) { return bounce->Transform()->LocalScale(); }

    engine::ui::Image* image = nullptr;
};

TEST_F(SquashBounces, AutoStartPopsInAndSwingsAboutTheRestScale) {
    ChubbyBehaviour* bounce = MakeIcon(1.0f);
    // Frame n shows rest + cos((n - 1) / 3) x 0.025 on x and y (the phase grows by 20/60 a frame), z stays; the
    // phase passes pi in frame 10, which ends at the rest scale.
    for (int frame = 1; frame <= 9; ++frame) {
        Step(1);
        SCOPED_TRACE(frame);
        const float expected = 1.0f + std::cos(static_cast<float>(frame - 1) / 3.0f) * 0.025f;
        EXPECT_NEAR(Scale(bounce).x, expected, 1e-5f);
        EXPECT_NEAR(Scale(bounce).y, expected, 1e-5f);
        EXPECT_FLOAT_EQ(Scale(bounce).z, 1.0f);
        EXPECT_TRUE(bounce->Enabled());
    }
    Step(1);
    EXPECT_EQ(Scale(bounce), engine::Vector3(1, 1, 1));
    EXPECT_FALSE(bounce->Enabled());
    EXPECT_FLOAT_EQ(bounce->time, 3.1415927f);
}

TEST_F(SquashBounces, TheFirstStepAfterCreationShowsScaleZeroOnlyBeforeTheBounce) {
    ChubbyBehaviour* bounce = MakeIcon(2.0f, true, 0.04f);
    Step(3);  // the delay runs out in the third frame, in unscaled time
    EXPECT_EQ(Scale(bounce), engine::Vector3::Zero());
    EXPECT_FALSE(image->Enabled());
    Step(1);
    EXPECT_NEAR(Scale(bounce).x, 2.025f, 1e-5f);
    EXPECT_TRUE(image->Enabled());
}

TEST_F(SquashBounces, TheKeeperOfTheDefaultScaleWinsOverALaterRescale) {
    ChubbyBehaviour* bounce = MakeIcon(2.0f, false, 0.0f, true);
    Step(1);
    EXPECT_FALSE(bounce->Enabled());  // no AutoStart: stopped at start
    bounce->SetScale(engine::Vector3(3, 3, 3));
    EXPECT_EQ(bounce->GetDefaultScale(), engine::Vector3(2, 2, 2));
    bounce->OnClick();
    Step(1);
    EXPECT_NEAR(Scale(bounce).x, 2.025f, 1e-5f);
    Step(12);
    EXPECT_EQ(Scale(bounce), engine::Vector3(2, 2, 2));
}

TEST_F(SquashBounces, OnDuringABounceIsIgnoredUnlessItRestarts) {
    ChubbyBehaviour* bounce = MakeIcon(1.0f, false);
    Step(1);
    bounce->SetScale(engine::Vector3(1.5f, 1.5f, 1.5f));
    bounce->ON(0.0f, false);  // from idle: the current scale is the rest scale
    EXPECT_EQ(bounce->fRestScale, engine::Vector3(1.5f, 1.5f, 1.5f));
    Step(4);
    const float phase = bounce->time;
    bounce->ON(0.0f, false);
    EXPECT_FLOAT_EQ(bounce->time, phase);
    bounce->funcON(nullptr, engine::Box::Of(true));  // a restart keeps the rest scale
    EXPECT_FLOAT_EQ(bounce->time, 0.0f);
    EXPECT_EQ(bounce->fRestScale, engine::Vector3(1.5f, 1.5f, 1.5f));
    Step(1);
    EXPECT_NEAR(Scale(bounce).x, 1.525f, 1e-5f);
}

TEST_F(SquashBounces, ThreeDimensionalBouncesSwingZInPausedTimeToo) {
    ChubbyBehaviour* bounce = MakeIcon(1.0f, false);
    bounce->is3D = true;
    bounce->Power = 0.5f;
    Step(1);
    engine::Time::SetTimeScale(0.0f);
    bounce->ON(0.0f, false);
    Step(1);
    EXPECT_EQ(Scale(bounce), engine::Vector3(1.5f, 1.5f, 1.5f));
    Step(10);
    EXPECT_FALSE(bounce->Enabled());
}

} // namespace
