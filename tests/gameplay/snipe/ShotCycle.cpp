// The shot cycle of the sniper mode: raising the scope, the snap time before a release may fire, one shot per
// opening, the reset 0.35 s after the shot, the button one frame later and the reload sound 0.5 s after that.

#include <gtest/gtest.h>

#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/queue/MessageDispatcher.h"
#include "gameplay/camera/FieldOfViewBehaviour.h"
#include "gameplay/snipe/BoundaryBehaviour.h"
#include "gameplay/GameplayFixture.h"

namespace {

using namespace gptest;

// Drives the sniper controller through the shoot button and its own touch methods, stepping frames
// of 1/60 s to check when each stage of a shot happens. Press and Release call the button's
// handlers directly, so they take effect between frames and no game time passes until Step. A
// fired shot is recognised by the reset it leaves waiting in MessageDispatcher, which means a test
// has to look before that reset runs. Where an earlier reset may still be waiting, the recoil
// serves as the evidence instead.
class ShotCycle : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        MakeRoot();
        TouchTable::Create();
        stage = MakeStage();
        rig = MakeRig();
        scope = MakeScope();
        button = MakeButton();
        Step();
    }

    /// Presses the shoot button at the screen centre (the event system's press, outside a frame).
    void Press() {
        auto data = Pointer(Centre());
        button->OnPointerPress(&data);
    }
    void Release() {
        auto data = Pointer(Centre());
        button->OnPointerUp(data);
    }
    // Binds the same method and object afresh and asks the queue for an equal call, so a reset
    // queued for a different controller does not count.
    bool ResetQueued() {
        return MessageDispatcher::Is(engine::Callback::Bind<&SnipeController::funcShootReset>(rig.controller),
                                     nullptr, nullptr);
    }
    // Holds only from the shot until its reset runs, 22 frames later; after that it is false again
    // although a shot was fired.
    bool ShotFired() { return ResetQueued(); }
    FieldOfViewBehaviour* Zoom() { return rig.gameCamera->FieldOfView(); }

    GenericStageBehaviour* stage = nullptr;
    Rig rig;
    SniperScopeBehaviour* scope = nullptr;
    ButtonShoot* button = nullptr;
};

TEST_F(ShotCycle, APressStartsPlayRaisesTheScopeZoomsInAndHidesBothImages) {
    ASSERT_FALSE(stage->IsPlay());
    Press();
    EXPECT_TRUE(stage->IsPlay());
    EXPECT_TRUE(scope->Is());
    EXPECT_TRUE(Zoom()->IsAction());
    // fTo is the zoom's goal and is set at once; the camera's own field of view gets there over
    // the following frames.
    EXPECT_FLOAT_EQ(Zoom()->fTo, 30.0f);
    EXPECT_FALSE(button->m_shoot_image->Enabled());
    EXPECT_FALSE(button->m_explore_image->Enabled());
    // The controller, not the button, owns the touch after the press, so dragging on from the
    // button can turn the rig.
    EXPECT_TRUE(TouchTable::Get(0)->IsOwner(rig.controller));
}

TEST_F(ShotCycle, AReleaseBeforeTheSnapTimeFiresNothingAndKeepsTheScopeOpen) {
    Press();
    // Backdating the opening puts the release 1 ms short of the 0.15 s limit without stepping any
    // frames.
    scope->fOpenTime = engine::Time::GameTime() - 0.149;
    Release();
    EXPECT_FALSE(ShotFired());
    EXPECT_FALSE(rig.recoil->Enabled());
    EXPECT_TRUE(scope->Is());

    // The limit itself already fires. This is still the same opening, so the refused release above
    // did not use up its one shot.
    scope->fOpenTime = engine::Time::GameTime() - 0.15;
    Release();
    EXPECT_TRUE(ShotFired());
    EXPECT_TRUE(rig.recoil->Enabled());
}

TEST_F(ShotCycle, TheSnapTimeCountsFromTheOpeningOnTheGameClock) {
    Press();
    Step(8);  // 0.133 s
    Release();
    EXPECT_FALSE(ShotFired());
    Step(1);  // 0.15 s exactly
    Release();
    EXPECT_TRUE(ShotFired());
}

TEST_F(ShotCycle, OneOpeningFiresOneShotEvenWhenTheButtonAndTheControllerBothSeeTheRelease) {
    Press();
    // 12 frames are 0.2 s, comfortably past the 0.15 s snap time.
    Step(12);
    Release();  // the button's pointer-up
    ASSERT_TRUE(ShotFired());
    // Switching the recoil off by hand makes a second shot visible, since it would switch it on
    // again. ShotFired cannot tell here, because the first shot's reset is still queued.
    rig.recoil->SetEnabled(false);
    // The touch poller's release of the same press reaches the controller too.
    rig.controller->ONTOUCHUP(Centre(), TouchTable::Get(0));
    EXPECT_FALSE(rig.recoil->Enabled()) << "a second shot recoiled";

    // Raising the scope again re-arms it.
    Press();
    Step(12);
    Release();
    EXPECT_TRUE(rig.recoil->Enabled());
}

TEST_F(ShotCycle, TheResetZoomsBackAndClosesTheScopeAt035sTheButtonFollowsOneFrameLater) {
    Press();
    Step(30);  // the zoom-in has ended
    ASSERT_FLOAT_EQ(rig.camera->FieldOfView(), 30.0f);
    Release();
    ASSERT_TRUE(ShotFired());

    // 21 frames are 0.35 s: the delay runs out at the end of that frame and the reset runs in the next one.
    Step(21);
    // Nothing of the reset has run yet, and the zoom-in is long over, so the zoom action seen one
    // frame later can only be the zoom back.
    EXPECT_TRUE(scope->Is());
    EXPECT_FALSE(Zoom()->IsAction());
    Step(1);
    EXPECT_FALSE(scope->Is());
    EXPECT_TRUE(Zoom()->IsAction());
    EXPECT_FLOAT_EQ(Zoom()->fTo, 60.0f);
    // The controller's reset merely queues the button's, so the image is still hidden in this
    // frame.
    EXPECT_FALSE(button->m_shoot_image->Enabled());

    Step(1);
    EXPECT_TRUE(button->m_shoot_image->Enabled());
    EXPECT_FALSE(button->m_explore_image->Enabled());

    // With the frame before, 21 frames (0.35 s) have passed since the reset started the zoom back.
    Step(20);
    EXPECT_FLOAT_EQ(rig.camera->FieldOfView(), 60.0f);
}

TEST_F(ShotCycle, TheReloadSoundPlays05sAfterTheReset) {
    engine::GameObject* sounds = engine::GameObject::Create("SoundController");
    engine::GameObject* reload = Child(sounds, "Reload");
    auto* clip = reload->AddComponent<SoundComponent>();
    clip->clip = engine::Resources::Load<engine::audio::AudioClip>("Sounds/button");
    ASSERT_TRUE(clip->clip);
    sounds->AddComponent<SoundControllerBase>();
    Step();
    ASSERT_EQ(SoundControllerBase::Reload.Get(), clip);

    CSound* service = ApplicationBehaviourBase::Get()->Sound.Get();
    const auto played = engine::Callback::Bind<&CSound::funcON>(service);
    // Calling the reset directly leaves out the shot and its 0.35 s, so the sound's delay counts
    // from here.
    rig.controller->funcShootReset(nullptr, nullptr);
    EXPECT_TRUE(MessageDispatcher::Is(played, nullptr, nullptr));
    Step(30);  // 0.5 s
    EXPECT_TRUE(MessageDispatcher::Is(played, nullptr, nullptr));
    // The delay ran out at the end of the 30th frame; the queue makes the call in the 31st.
    Step(1);
    EXPECT_FALSE(MessageDispatcher::Is(played, nullptr, nullptr));
}

TEST_F(ShotCycle, AMissStillRecoilsVibratesAndResets) {
    rig.controller->Transform()->SetEulerAngles({-80.0f, 0.0f, 0.0f});  // at the sky
    Press();
    Step(12);
    // Capturing starts after the press, so only what the release logs is counted.
    engine::Log::Capture log;
    Release();
    EXPECT_TRUE(rig.recoil->Enabled());
    EXPECT_TRUE(ShotFired());
    EXPECT_EQ(log.Count("vibrate 100 ms"), 1u);
    // The reset runs in the 22nd frame after the shot; one more is allowed for.
    Step(23);
    EXPECT_FALSE(scope->Is());
}

TEST_F(ShotCycle, ADestroyedControllerOrButtonLeavesNoQueuedCallOnIt) {
    Press();
    Step(12);
    Release();
    ASSERT_TRUE(ShotFired());
    SnipeController* controller = rig.controller;
    // Keep the memory so the identity comparison below never reads a freed object.
    const engine::Pin<SnipeController> keep(controller);
    engine::Destroy(controller->GameObject());
    Step();
    // Only one frame of the 0.35 s delay has passed, so the call is gone because its controller
    // is, not because it ran.
    EXPECT_FALSE(MessageDispatcher::Is(engine::Callback::Bind<&SnipeController::funcShootReset>(controller), nullptr,
                                       nullptr));

    // The button's reset, queued one frame ahead, goes with the button.
    auto* other = MakeRig().controller;
    Step();
    // The first controller is gone, so a second rig queues the button's reset. No frame may pass
    // before the check below, or the call would already have run.
    other->funcShootReset(nullptr, nullptr);
    const auto reset = engine::Callback::Bind<&ButtonShoot::funcButtonReset>(button);
    ASSERT_TRUE(MessageDispatcher::Is(reset, nullptr, nullptr));
    engine::Destroy(button->GameObject());
    Step();
    EXPECT_FALSE(MessageDispatcher::Is(reset, nullptr, nullptr));
}

TEST_F(ShotCycle, WithoutAGameCameraTheShotAndTheZoomSkipTheCameraButTheCycleRuns) {
    // Zoom() reaches through this camera, so it must not be used in the rest of this test.
    engine::Destroy(rig.gameCamera->GameObject());
    Step();
    ASSERT_EQ(GameCamera::Get(), nullptr);
    Press();
    EXPECT_TRUE(scope->Is());
    Step(12);
    Release();
    EXPECT_TRUE(rig.recoil->Enabled());
    Step(23);
    EXPECT_FALSE(scope->Is());
}

TEST_F(ShotCycle, AStageWithoutItsStageOrButtonSaysSoOnceAndStillTakesTheTouch) {
    engine::Destroy(stage->GameObject());
    engine::Destroy(button->GameObject());
    Step();
    engine::Log::Capture log;
    tagTouch* touch = TouchTable::Get(0);
    EXPECT_TRUE(rig.controller->ONTOUCHDOWN({10, 10}, touch));
    // The second touch finds the same things absent; the counts of 1 below show that it adds no
    // further message.
    EXPECT_TRUE(rig.controller->ONTOUCHDOWN({10, 10}, touch));
    EXPECT_EQ(log.Count("no stage"), 1u);
    EXPECT_EQ(log.Count("no shoot button"), 1u);
}

TEST_F(ShotCycle, APlayAreaDragWithoutTheScopeOnlyLooksAroundAndItsReleaseShowsTheShootImage) {
    tagTouch* touch = TouchTable::Get(0);
    touch->vLast = {100, 100};
    ASSERT_TRUE(rig.controller->ONTOUCHDOWN({100, 100}, touch));
    // Without the scope a drag is refused unless the controller owns the touch, so the capture has
    // to come before ONDRAG.
    touch->Capture(rig.controller, {100, 100});
    EXPECT_TRUE(stage->IsPlay());
    EXPECT_TRUE(button->m_explore_image->Enabled());
    EXPECT_FALSE(button->m_shoot_image->Enabled());
    EXPECT_TRUE(rig.controller->ONDRAG({120, 100}, touch));
    EXPECT_TRUE(rig.controller->ONTOUCHUP({120, 100}, touch));
    EXPECT_FALSE(ShotFired());
    // No reset is involved here: the images swap within the release itself, without a frame in
    // between.
    EXPECT_TRUE(button->m_shoot_image->Enabled());
    EXPECT_FALSE(button->m_explore_image->Enabled());
}

} // namespace
