// The sound service plays clips once, at half the asked volume, at once or after a delay of game time, and plays
// nothing while the player's sound switch ("NotSound") is off: tested when asked and again when a delayed sound
// comes due.

#include <gtest/gtest.h>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/sound/SoundFixture.h"

namespace {

using soundtest::Clip;
using soundtest::OneShots;

// The tests build a root through the fixture, ask the returned service for a sound with ON and
// read the outcome from the audio system's play records. An undelayed request is recorded within
// the call itself, while a delayed one waits in the root's message queue and needs Step to move
// game time forward. The delayed half, funcON, is also called directly to check how it reads its
// boxed arguments. Play records add up while a test runs, so a test either compares with an
// earlier count or starts from a fresh fixture.
class SoundService : public testsupport::EngineTest {};

TEST_F(SoundService, PlaysOnceAtHalfTheAskedVolume) {
    CSound* sound = soundtest::MakeRootWithSound();
    ASSERT_NE(Clip(), nullptr) << "content/Sounds/shoot.wav is missing: run tools/make-sounds.py";
    struct Case {
        float volume;
        float played;
    };
    for (const Case c : {Case{1.0f, 0.5f}, Case{0.4f, 0.2f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.volume);
        const std::size_t before = OneShots().size();
        sound->ON(Clip(), c.volume, 0.0f);
        ASSERT_EQ(OneShots().size(), before + 1);
        EXPECT_EQ(OneShots().back().clip, "shoot");
        EXPECT_FLOAT_EQ(OneShots().back().volume, c.played);
    }
}

TEST_F(SoundService, PlaysOverlapWithoutStoppingEarlierClips) {
    CSound* sound = soundtest::MakeRootWithSound();
    sound->ON(Clip("Sounds/shoot"), 1.0f, 0.0f);
    sound->ON(Clip("Sounds/reload"), 1.0f, 0.0f);
    // Both clips must outlast this one frame, because the channel count below expects each of them
    // to still hold a channel.
    Step();
    EXPECT_EQ(OneShots().size(), 2u);
    EXPECT_EQ(engine::audio::AudioSystem::FreeChannels(), engine::audio::AudioSystem::ChannelCount - 2);
}

TEST_F(SoundService, ADelayedSoundPlaysWhenItsGameTimeHasPassed) {
    CSound* sound = soundtest::MakeRootWithSound();
    sound->ON(Clip(), 0.6f, 0.5f);
    EXPECT_TRUE(OneShots().empty());
    // A step is 1/60 s, so the 0.5 s delay spans 30 frames: 25 stop short of it, and the next 10
    // reach 35 and pass it.
    Step(25);  // 0.42 s
    EXPECT_TRUE(OneShots().empty());
    Step(10);  // 0.58 s
    ASSERT_EQ(OneShots().size(), 1u);
    EXPECT_FLOAT_EQ(OneShots()[0].volume, 0.3f);
}

TEST_F(SoundService, TheSwitchSilencesSoundsAskedWhileItIsOffAndDelayedOnesThatComeDueThen) {
    struct Case {
        const char* name;
        int storedAtAsk;
        int storedWhenDue;
        float delay;
        bool plays;
    };
    const Case cases[] = {
        {"on, at once", 0, 0, 0.0f, true},
        {"off, at once", 1, 1, 0.0f, false},
        {"any non-zero value is off", 2, 2, 0.0f, false},
        {"on, delayed", 0, 0, 0.2f, true},
        {"off when asked", 1, 0, 0.2f, false},
        {"turned off before it came due", 0, 1, 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is restarted for each row because the expected counts are absolute: a play
        // left from an earlier row would be counted again here.
        TearDown();
        SetUp();
        CSound* sound = soundtest::MakeRootWithSound();
        auto* root = ApplicationBehaviourBase::Get();
        engine::Preferences::SetInt("NotSound", c.storedAtAsk);
        sound->ON(Clip(), 1.0f, c.delay);
        if (c.delay > 0) {
            // Nothing is even queued while the switch is off.
            EXPECT_EQ(root->MessageQueue->Messages.size(), c.storedAtAsk == 0 ? 1u : 0u);
        }
        engine::Preferences::SetInt("NotSound", c.storedWhenDue);
        // 20 frames are about 0.33 s, enough for the 0.2 s delay to come due under the second
        // stored value.
        Step(20);
        EXPECT_EQ(OneShots().size(), c.plays ? 1u : 0u);
    }
}

TEST_F(SoundService, TheDelayedHalfTakesOnlyAClipAndReadsAnythingButAFloatAsVolumeOne) {
    CSound* sound = soundtest::MakeRootWithSound();
    const engine::Callback due = engine::Callback::Bind<&CSound::funcON>(sound);

    due(engine::Box::Of(Clip()), engine::Box::Of(0.8f));
    // The boxed integer is not converted: it counts as volume 1 and plays at 0.5, not at half of
    // 3.
    due(engine::Box::Of(Clip()), engine::Box::Of(std::int32_t{3}));
    due(engine::Box::Of(Clip()), nullptr);
    due(engine::Box::Of("Sounds/shoot"), engine::Box::Of(1.0f));  // a path is not a clip
    due(nullptr, engine::Box::Of(1.0f));

    const auto plays = OneShots();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);
}

TEST_F(SoundService, AMissingClipOrAudioSourcePlaysNothingAndAMissingSourceIsLoggedOnce) {
    engine::Log::Capture log;
    CSound* bare = soundtest::MakeRootWithSound(false);
    bare->ON(nullptr, 1.0f, 0.0f);
    // A null clip is refused when asked, so even with a delay no message enters the queue.
    bare->ON(nullptr, 1.0f, 0.5f);
    EXPECT_TRUE(ApplicationBehaviourBase::Get()->MessageQueue->Messages.empty());
    bare->ON(Clip(), 1.0f, 0.0f);
    bare->ON(Clip(), 1.0f, 0.0f);
    EXPECT_TRUE(OneShots().empty());
    EXPECT_EQ(log.Count("no audio source"), 1u);
    EXPECT_EQ(bare->AudioSource(), nullptr);
}

} // namespace
