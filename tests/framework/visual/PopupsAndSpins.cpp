// The rising popup, the blinking graphic, the constant spin and the world rotation lock.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/visual/ComeUp.h"
#include "framework/visual/Flicker.h"
#include "framework/visual/RotateFixed.h"
#include "framework/visual/Rotation.h"
#include "support/EngineTest.h"

namespace {

// Builds small scenes, moves them on with Step at sixty frames a second and checks what the visual
// components do to the object they sit on. A test adds the component, steps the clock, then reads
// colour, position, rotation, enabled state or log lines. Several tests then set the time scale to
// 0 and step on, which shows that the component runs on scaled time. Step counts add up within a
// test, so each expected value depends on all the steps before it.
class PopupsAndSpins : public testsupport::EngineTest {};

TEST_F(PopupsAndSpins, APopupRisesFadesByHalfItsLifeAndEndsAfterTwoSeconds) {
    engine::GameObject* popup = engine::GameObject::Create("Score", true);
    auto* image = popup->AddComponent<engine::ui::Image>();
    engine::GameObject* label = engine::GameObject::Create("Label", true);
    label->Transform()->SetParent(popup->Transform());
    auto* labelImage = label->AddComponent<engine::ui::Image>();
    popup->AddComponent<ComeUp>();
    // The Ref turns false once the popup has ended, so the test can ask about the object's life
    // without touching the raw pointer.
    engine::Ref<engine::GameObject> alive = popup;

    Step(30);  // half a second: alpha cos(pi / 4)
    EXPECT_NEAR(image->Color().a, std::cos(0.25f * 3.1415927f), 1e-4f);
    EXPECT_FLOAT_EQ(image->Color().r, 1.0f);
    // Frame 61 lies just past one second, where the cosine's angle reaches pi / 2. The alpha then
    // rests at 0 instead of following the cosine below zero, and the child label's image fades
    // along with the popup's own.
    Step(31);
    EXPECT_FLOAT_EQ(image->Color().a, 0.0f);
    EXPECT_FLOAT_EQ(labelImage->Color().a, 0.0f);
    // 30 + 31 + 58 = 119 frames, one short of two seconds, so the popup still lives. Three more
    // make 122, which leaves a frame of slack on either side for rounding in the summed time.
    Step(58);
    EXPECT_TRUE(alive);
    Step(3);
    EXPECT_FALSE(alive);
}

TEST_F(PopupsAndSpins, APopupRisesAboutTwoThirdsOfAUnitInAll) {
    engine::GameObject* popup = engine::GameObject::Create("Score", true);
    popup->AddComponent<ComeUp>();
    engine::Transform* transform = popup->Transform();
    Step(1);
    const float firstStep = transform->Position().y;
    Step(59);
    const float afterOne = transform->Position().y;
    Step(60);
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_NEAR(transform->Position().y, 0.68f, 0.01f);
    // Fastest at first: the second second adds far less than the first.
    EXPECT_LT(transform->Position().y - afterOne, afterOne / 10.0f);
}

TEST_F(PopupsAndSpins, APausedPopupStaysWhereItIs) {
    engine::GameObject* popup = engine::GameObject::Create("Score", true);
    auto* image = popup->AddComponent<engine::ui::Image>();
    auto* comeUp = popup->AddComponent<ComeUp>();
    Step(10);
    const float y = popup->Transform()->Position().y;
    const float alpha = image->Color().a;
    engine::Time::SetTimeScale(0.0f);
    // 300 frames would be five seconds, well past the popup's two-second life. An unchanged height
    // and alpha show that rise, fade and end all wait for the scaled clock.
    Step(300);
    EXPECT_FLOAT_EQ(popup->Transform()->Position().y, y);
    EXPECT_FLOAT_EQ(image->Color().a, alpha);
    EXPECT_FALSE(comeUp->IsGone());
}

TEST_F(PopupsAndSpins, AFlickerShowsTheFirstSecondOfEveryTwoAndStopsWithTheClock) {
    engine::GameObject* blink = engine::GameObject::Create("Blink", true);
    auto* image = blink->AddComponent<engine::ui::Image>();
    blink->AddComponent<Flicker>();
    struct Sample {
        int frame;
        bool shown;
    };
    // At sixty frames a second these are 0.5, 1.5, 1.83, 2.5 and 3.5 seconds. They lie away from
    // the whole seconds where the image switches, so a rounding error of one frame changes no
    // result.
    const Sample samples[] = {{30, true}, {90, false}, {110, false}, {150, true}, {210, false}};
    int stepped = 0;
    for (const Sample& s : samples) {
        // The samples hold absolute frames while Step takes a difference: from 30 to 90 it steps
        // 60. The table must therefore stay in rising order.
        Step(s.frame - stepped);
        stepped = s.frame;
        EXPECT_EQ(image->Enabled(), s.shown) << s.frame;
    }
    engine::Time::SetTimeScale(0.0f);
    Step(120);
    EXPECT_FALSE(image->Enabled());
}

TEST_F(PopupsAndSpins, AFlickerWithoutGraphicLogsOnceAndDoesNothing) {
    engine::GameObject* blink = engine::GameObject::Create("Blink");
    blink->AddComponent<Flicker>();
    // The capture starts before the first step, so it sees the component's complaint; five frames
    // with one line show that it does not repeat every frame.
    engine::Log::Capture log;
    Step(5);
    EXPECT_EQ(log.Count("Flicker"), 1u);
}

TEST_F(PopupsAndSpins, ASpinTurnsAboutItsOwnAxesInScaledTime) {
    engine::GameObject* coin = engine::GameObject::Create("Coin");
    coin->Transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    auto* spin = coin->AddComponent<Rotation>();
    spin->vRotation = engine::Vector3(0, 90, 0);
    // Half a second at 90 degrees a second gives the 45 degrees used below.
    Step(30);
    // About its own y axis, which the start rotation has turned onto the world -x axis.
    const engine::Quaternion expected = engine::Quaternion::Euler(0, 0, 90) * engine::Quaternion::Euler(0, 45, 0);
    EXPECT_LT(engine::Quaternion::Angle(coin->Transform()->LocalRotation(), expected), 0.05f);
    engine::Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_LT(engine::Quaternion::Angle(coin->Transform()->LocalRotation(), expected), 0.05f);
}

TEST_F(PopupsAndSpins, ALockedRotationStaysWhileItsParentTurns) {
    engine::GameObject* parent = engine::GameObject::Create("Turntable");
    engine::GameObject* child = engine::GameObject::Create("Label");
    child->Transform()->SetParent(parent->Transform());
    child->Transform()->SetRotation(engine::Quaternion::Euler(10, 0, 0));
    child->AddComponent<RotateFixed>();
    auto* spin = parent->AddComponent<Rotation>();
    spin->vRotation = engine::Vector3(0, 120, 0);
    // 20 frames at 120 degrees a second turn the parent by about 40 degrees, 2 a frame. The
    // child's limit of 0.01 degrees is far below one such turn, so the lock must already have made
    // up for the parent's latest turn when the step ends.
    Step(20);
    EXPECT_LT(engine::Quaternion::Angle(child->Transform()->Rotation(), engine::Quaternion::Euler(10, 0, 0)), 0.01f);
    EXPECT_GT(engine::Quaternion::Angle(parent->Transform()->Rotation(), engine::Quaternion::Identity()), 30.0f);
}

} // namespace
