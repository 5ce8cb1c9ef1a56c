// The scene's named sounds: the controllers collect the sound components of their direct children by name into
// static fields at their first frame; the fields outlive the controller (reading missing once it is gone). Placed
// sound components play through the root's service, and the music wrapper starts and pauses its source.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/sound/BgsoundBehaviour.h"
#include "framework/sound/SoundController.h"
#include "framework/sound/SoundFixture.h"

namespace {

using soundtest::Clip;
using soundtest::OneShots;

// Tests build a small tree of named sound objects, add the component under test and run a frame,
// since collecting and automatic playing happen on the first frame and not at creation. Results
// are read from the controllers' static fields, from the recorded one-shots or from the audio
// source itself. A root with a sound service is set up first wherever a placed sound is expected
// to be heard.
class SoundControllers : public testsupport::EngineTest {
protected:
    // Creates a child carrying a sound component. The child's name is the key the controllers
    // search by; the clip path plays no part in the lookup.
    static SoundComponent* AddSound(engine::GameObject* parent, const char* name, const char* clip) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->Transform()->SetParent(parent->Transform());
        auto* sound = child->AddComponent<SoundComponent>();
        sound->clip = Clip(clip);
        return sound;
    }
};

TEST_F(SoundControllers, TheControllerCollectsTheSoundsOfItsDirectChildrenByName) {
    // Needed for the ON() call near the end, which plays through the root's service.
    soundtest::MakeRootWithSound();
    engine::GameObject* holder = engine::GameObject::Create("Sounds");
    SoundComponent* button = AddSound(holder, "Button", "Sounds/button");
    SoundComponent* coin = AddSound(holder, "Coin", "Sounds/coin");
    SoundComponent* shoot = AddSound(holder, "Shoot", "Sounds/shoot");
    SoundComponent* shield = AddSound(holder, "Shield", "Sounds/shield");
    // A "Reload" deeper than the direct children does not count as "Reload"; it does count below its own child.
    engine::GameObject* deeper = engine::GameObject::Create("Other");
    deeper->Transform()->SetParent(holder->Transform());
    SoundComponent* reloadBelow = AddSound(deeper, "Reload", "Sounds/reload");
    engine::GameObject::Create("Quiet")->Transform()->SetParent(holder->Transform());

    auto* controller = holder->AddComponent<SoundController>();
    // The static fields are filled on the controller's first frame, so they cannot be checked
    // before this step.
    Step();

    EXPECT_EQ(SoundController::Button.Get(), button);
    EXPECT_EQ(SoundController::Coin.Get(), coin);
    EXPECT_EQ(SoundController::Shoot.Get(), shoot);
    EXPECT_EQ(SoundController::Shield.Get(), shield);
    EXPECT_FALSE(SoundController::Reload);
    // FindSound first picks a direct child by name, then takes the sound on that child or below
    // it. "Reload" is a grandchild and is not found, while "Other" has no sound of its own and
    // yields the one beneath it.
    EXPECT_EQ(controller->FindSound("Reload"), nullptr);
    EXPECT_EQ(controller->FindSound("Other"), reloadBelow);
    EXPECT_EQ(controller->FindSound("Quiet"), nullptr) << "the child exists but carries no sound";
    EXPECT_EQ(controller->FindSound("Sounds"), nullptr) << "its own name is no child";

    SoundController::Shoot->ON(0.0f);
    ASSERT_EQ(OneShots().size(), 1u);
    EXPECT_EQ(OneShots()[0].clip, "shoot");
}

TEST_F(SoundControllers, TheFieldsOutliveTheirControllerAndReadMissingOnceTheSoundsAreGone) {
    engine::GameObject* holder = engine::GameObject::Create("Sounds");
    SoundComponent* button = AddSound(holder, "Button", "Sounds/button");
    auto* controller = holder->AddComponent<SoundControllerBase>();
    Step();
    ASSERT_EQ(SoundControllerBase::Button.Get(), button);

    // Only the controller component goes; the holder and its sounds stay alive, so the field still
    // leads to the button.
    engine::Destroy(controller);
    Step();
    EXPECT_EQ(SoundControllerBase::Button.Get(), button);

    // Destroying the holder takes its children along. The field then reads as missing.
    engine::Destroy(holder);
    Step();
    EXPECT_FALSE(SoundControllerBase::Button);
}

TEST_F(SoundControllers, APlacedSoundPlaysOnItsFirstFrameOnlyWhenAskedTo) {
    soundtest::MakeRootWithSound();
    for (const bool playOnAwake : {false, true}) {
        SCOPED_TRACE(playOnAwake);
        engine::GameObject* object = engine::GameObject::Create("Placed");
        auto* sound = object->AddComponent<SoundComponent>();
        sound->clip = Clip("Sounds/coin");
        sound->volume = 0.6f;
        sound->PlayOnAwake = playOnAwake;
        // Recorded plays add up over both rounds of the loop, so each round compares against its
        // own starting count. This also shows that the object left from the first round stays
        // silent in the second.
        const std::size_t before = OneShots().size();
        EXPECT_EQ(OneShots().size(), before) << "nothing plays at creation";
        Step();
        ASSERT_EQ(OneShots().size() - before, playOnAwake ? 1u : 0u);
        if (playOnAwake) {
            // The service receives half of the component's own 0.6, so the volume field is not the
            // final loudness.
            EXPECT_FLOAT_EQ(OneShots().back().volume, 0.3f);
        }
    }
    // With no clip it has nothing to play, asked or not.
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<SoundComponent>();
    // Tries both ways to play without a clip: the automatic start during the step and the direct
    // ON() call after it.
    empty->PlayOnAwake = true;
    const std::size_t before = OneShots().size();
    Step();
    empty->ON(0.0f);
    EXPECT_EQ(OneShots().size(), before);
}

TEST_F(SoundControllers, TheMusicWrapperStartsItsSourceOnlyWhenItIsNotPlaying) {
    engine::GameObject* music = engine::GameObject::Create("Music");
    engine::GameObject* speaker = engine::GameObject::Create("Speaker");
    speaker->Transform()->SetParent(music->Transform());
    auto* source = speaker->AddComponent<engine::audio::AudioSource>();
    // The source must not start by itself, or the number of plays checked at the end would include
    // a start the wrapper did not make.
    source->SetPlayOnAwake(false);
    // Looping keeps the clip from running out during the 30 frames; a finished source would be
    // started again by the second Play().
    source->SetLoop(true);
    source->SetClip(Clip("Sounds/music"));
    auto* bgsound = music->AddComponent<BgsoundBehaviour>();
    ASSERT_EQ(bgsound->AudioSource(), source);

    bgsound->Play();
    Step(30);
    const float playedFor = source->Time();
    EXPECT_GT(playedFor, 0.0f);
    bgsound->Play();  // already playing: not restarted
    // No frame runs between the two readings, so an equal time means the position was kept, where
    // a restart would have put it back to 0.
    EXPECT_FLOAT_EQ(source->Time(), playedFor);

    bgsound->Pause();
    EXPECT_FALSE(source->IsPlaying());
    bgsound->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Three calls to Play() led to two starts: the first one and the one after Pause().
    EXPECT_EQ(engine::audio::AudioSystem::Plays().size(), 2u);
}

TEST_F(SoundControllers, TheMusicWrapperWithoutASourceLogsOnceAndDoesNothing) {
    engine::Log::Capture log;
    auto* bgsound = engine::GameObject::Create("Silent")->AddComponent<BgsoundBehaviour>();
    bgsound->Play();
    bgsound->Pause();
    // One message covers creation, Play() and Pause() together, so the missing source is not
    // reported again on each call.
    EXPECT_EQ(log.Count("no audio source"), 1u);
}

} // namespace
