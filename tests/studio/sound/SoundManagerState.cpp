// The studio sound manager: stored volume and mute state, the growing set of loop sources, delayed calls, and the
// switch that turns the manager off.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Preferences.h"
#include "studio/sound/SoundManager.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::SoundManager;
using engine::Preferences;

// Exercises the sound manager through its static interface and checks both the stored preferences
// and the live audio sources. The clip table is static as well, so it is emptied before and after
// each test along with the preferences being cleared. Tests of stored volume and mute need no
// manager object, while those that play sounds call MakeManager first and then fill the table with
// AddClip. Delayed starts and stops only take effect as Step advances game time.
class SoundManagerState : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Preferences::DeleteAll();
        SoundManager::clips.clear();
        SoundManager::clipNameIndexPairs.clear();
    }
    void TearDown() override {
        SoundManager::clips.clear();
        SoundManager::clipNameIndexPairs.clear();
        EngineTest::TearDown();
    }
    /// A manager with its two sources on its own object, as the start-up scene places it.
    static SoundManager* MakeManager(bool disabled = false) {
        engine::GameObject* object = engine::GameObject::Create("SoundManager");
        auto* oneShot = object->AddComponent<engine::audio::AudioSource>();
        auto* loop = object->AddComponent<engine::audio::AudioSource>();
        // The object is inactive while the manager is added and its fields are set, so the
        // creation step, run by the last SetActive, sees both sources and the disabled flag.
        object->SetActive(false);
        auto* manager = object->AddComponent<SoundManager>();
        manager->oneShotAudioSource = oneShot;
        manager->loopAudioSource = loop;
        manager->disabled = disabled;
        object->SetActive(true);
        return manager;
    }
    /// A ten-second silent clip under `name` in the clip table.
    static void AddClip(const char* name) {
        // 441000 samples at 44100 a second make ten seconds, longer than any test steps, so a loop
        // that has stopped was stopped by the manager.
        engine::audio::AudioClip* clip = engine::audio::AudioClip::Create(name, 441000, 1, 44100);
        // The size is read before the clip is appended, so it equals the new clip's index: 0 for
        // the first, 1 for the second. A repeated name would point to the newer clip.
        SoundManager::clipNameIndexPairs[name] = static_cast<int>(SoundManager::clips.size());
        SoundManager::clips.emplace_back(clip);
    }
};

TEST_F(SoundManagerState, AFreshInstallReadsHalfVolumeAndNotMuted) {
    EXPECT_FLOAT_EQ(SoundManager::VolumeOneShot(), 0.5f);
    EXPECT_FLOAT_EQ(SoundManager::VolumeLoop(), 0.5f);
    EXPECT_FLOAT_EQ(SoundManager::PreVolumeOneShot(), 0.5f);
    EXPECT_FLOAT_EQ(SoundManager::PreVolumeLoop(), 0.5f);
    EXPECT_FALSE(SoundManager::MuteOneShot());
    EXPECT_FALSE(SoundManager::MuteLoop());
}

TEST_F(SoundManagerState, WritingAVolumeKeepsTheFormerOne) {
    SoundManager::VolumeLoop(0.8f);
    SoundManager::VolumeOneShot(0.3f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("VolumeLoop"), 0.8f);
    // Nothing was stored before, so the former volume is the default 0.5.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("PreVolumeLoop"), 0.5f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("VolumeOneShot"), 0.3f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("PreVolumeOneShot"), 0.5f);
}

// Both kinds follow the same rule on their own keys.
struct MuteKind {
    // One row per kind of sound: the static functions to call and the preference keys they are
    // expected to write, so a single test body covers both kinds.
    const char* name;
    void (*setMute)(bool);
    bool (*mute)();
    void (*setVolume)(float);
    float (*volume)();
    const char* volumeKey;
    const char* preKey;
    const char* muteKey;
};

// Setter and getter of a volume share one name; the pointer type of the field each one fills
// selects the overload.
const MuteKind kKinds[] = {
    {"loop", &SoundManager::SetMuteLoop, &SoundManager::MuteLoop, &SoundManager::VolumeLoop,
     &SoundManager::VolumeLoop, "VolumeLoop", "PreVolumeLoop", "MuteLoop"},
    {"one-shot", &SoundManager::SetMuteOneShot, &SoundManager::MuteOneShot, &SoundManager::VolumeOneShot,
     &SoundManager::VolumeOneShot, "VolumeOneShot", "PreVolumeOneShot", "MuteOneShot"},
};

TEST_F(SoundManagerState, MutingSavesTheVolumeAndUnmutingRestoresIt) {
    for (const MuteKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // Clears what the previous kind left behind, so both start from an empty store.
        Preferences::DeleteAll();
        kind.setVolume(0.7f);
        kind.setMute(true);
        EXPECT_TRUE(kind.mute());
        EXPECT_EQ(Preferences::GetInt(kind.muteKey), 1);
        EXPECT_FLOAT_EQ(Preferences::GetFloat(kind.volumeKey), 0.0f);
        // Muting writes volume 0 through the same rule as any volume change, so the 0.7 in force
        // moves to the former volume.
        EXPECT_FLOAT_EQ(Preferences::GetFloat(kind.preKey), 0.7f);

        kind.setMute(false);
        EXPECT_FALSE(kind.mute());
        // The fallback of -1 shows that a 0 was really written and the key is not just absent.
        EXPECT_EQ(Preferences::GetInt(kind.muteKey, -1), 0);
        EXPECT_FLOAT_EQ(kind.volume(), 0.7f);
        EXPECT_FLOAT_EQ(Preferences::GetFloat(kind.preKey), 0.0f) << "the muted volume is what was saved";
    }
}

TEST_F(SoundManagerState, MutingTwiceLosesTheFormerVolume) {
    for (const MuteKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Preferences::DeleteAll();
        kind.setVolume(0.7f);
        kind.setMute(true);
        // The second mute saves the current volume, which is already 0, over the 0.7 kept by the
        // first, so unmuting has only 0 to restore.
        kind.setMute(true);
        EXPECT_FLOAT_EQ(Preferences::GetFloat(kind.preKey), 0.0f);
        kind.setMute(false);
        EXPECT_FLOAT_EQ(kind.volume(), 0.0f);
    }
}

TEST_F(SoundManagerState, LoopSourcesGrowOnlyWhileAllAreBusy) {
    SoundManager* manager = MakeManager();
    ASSERT_TRUE(SoundManager::Instance);
    AddClip("music");
    for (int i = 0; i < 3; ++i) SoundManager::PlayLoop("music");
    // The manager's own source takes the first call and the next two each add one, since
    // everything before them is still playing.
    ASSERT_EQ(SoundManager::AudioSourceSet.LoopList.size(), 3u);
    for (const auto& source : SoundManager::AudioSourceSet.LoopList) {
        ASSERT_TRUE(source);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_TRUE(source->Loop());
    }
    // Added sources sit on child objects of the manager, not on the manager's own object.
    EXPECT_EQ(SoundManager::AudioSourceSet.LoopList[1]->GameObject()->ParentObject(), manager->GameObject());

    engine::audio::AudioSource* second = SoundManager::AudioSourceSet.LoopList[1].Get();
    second->Stop();
    SoundManager::PlayLoop(0);
    EXPECT_EQ(SoundManager::AudioSourceSet.LoopList.size(), 3u) << "the stopped source is reused";
    EXPECT_TRUE(second->IsPlaying());
}

TEST_F(SoundManagerState, AnAddedLoopSourceTakesEverySettingOfTheFirstOne) {
    MakeManager();
    AddClip("music");
    AddClip("wind");
    engine::audio::AudioSource* first = SoundManager::AudioSourceSet.LoopList[0].Get();
    // Values unlike the defaults, set before any sound plays, so that a match on the added source
    // can only come from copying.
    first->SetVolume(0.25f);
    first->SetMute(true);
    first->SetPlayOnAwake(false);
    SoundManager::PlayLoop("music");
    SoundManager::PlayLoop("wind");
    ASSERT_EQ(SoundManager::AudioSourceSet.LoopList.size(), 2u);
    engine::audio::AudioSource* added = SoundManager::AudioSourceSet.LoopList[1].Get();
    EXPECT_FLOAT_EQ(added->Volume(), 0.25f);
    EXPECT_TRUE(added->Mute());
    EXPECT_FALSE(added->PlayOnAwake());
    EXPECT_EQ(added->Clip(), SoundManager::clips[1].Get()) << "then it takes its own clip";
    EXPECT_TRUE(added->Loop());
    EXPECT_TRUE(added->IsPlaying());
}

TEST_F(SoundManagerState, ATimedLoopStopsEveryLoopAfterItsTime) {
    MakeManager();
    AddClip("music");
    SoundManager::PlayLoop("music");
    // The first source is busy, so this call adds a second one. Its 0.5 s limit then ends both
    // loops, including the one started without a limit.
    SoundManager::PlayLoop("music", 0.5f);
    // At 60 steps a second the stop is due after 30 steps, between this check and the one at 40.
    Step(20);
    EXPECT_TRUE(SoundManager::AudioSourceSet.LoopList[0]->IsPlaying());
    Step(20);
    for (const auto& source : SoundManager::AudioSourceSet.LoopList) {
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_FALSE(source->Loop());
    }
}

TEST_F(SoundManagerState, ALaterDelayedLoopStartReplacesThePendingOne) {
    MakeManager();
    AddClip("a");
    AddClip("b");
    SoundManager::PlayLoop(0.5f, 0.0f, "a");
    SoundManager::PlayLoop(0.5f, 0.0f, "b");
    Step(40);
    // If both starts had run, the second would have found the first source busy and grown the list
    // to 2.
    ASSERT_EQ(SoundManager::AudioSourceSet.LoopList.size(), 1u) << "only one start ran";
    EXPECT_EQ(SoundManager::AudioSourceSet.LoopList[0]->Clip(), SoundManager::clips[1].Get());

    // StopLoop cancels a pending start as well.
    SoundManager::StopLoop();
    SoundManager::PlayLoop(0.5f, 0.0f, "a");
    SoundManager::StopLoop();
    Step(40);
    EXPECT_FALSE(SoundManager::AudioSourceSet.LoopList[0]->IsPlaying());
}

TEST_F(SoundManagerState, PlayingWithAnEmptyClipTablePlaysNothing) {
    MakeManager();
    SoundManager::PlayLoop("music");
    SoundManager::PlayLoop(0);
    SoundManager::PlayOneShot("music");
    SoundManager::PlayButtonSound();
    EXPECT_EQ(SoundManager::GetClip("music"), nullptr);
    // The failed calls neither add a source nor start the one the manager brought along.
    ASSERT_EQ(SoundManager::AudioSourceSet.LoopList.size(), 1u);
    EXPECT_FALSE(SoundManager::AudioSourceSet.LoopList[0]->IsPlaying());
}

TEST_F(SoundManagerState, DisabledSwitchesPlayingOffButNotTheStoredState) {
    MakeManager(true);
    // The manager registers itself even when disabled and is withdrawn only by the following step,
    // so code running in between still finds it.
    EXPECT_TRUE(SoundManager::Instance) << "live during the creation step";
    Step();
    EXPECT_FALSE(SoundManager::Instance);
    AddClip("music");
    SoundManager::PlayLoop("music");
    // A start with zero delay goes through the delayed path, which the two steps below give time
    // to run.
    SoundManager::PlayLoop(0.0f, 0.0f, "music");
    SoundManager::RestoreSoundState();
    Step(2);
    EXPECT_FALSE(SoundManager::AudioSourceSet.LoopList[0]->IsPlaying());

    SoundManager::SetMuteLoop(true);
    EXPECT_TRUE(SoundManager::MuteLoop());
    // Muting wrote a real 0 with no live manager, as the -1 fallback would show a missing key.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("VolumeLoop", -1.0f), 0.0f);
}

TEST_F(SoundManagerState, ASecondManagerDeactivatesItself) {
    SoundManager* first = MakeManager();
    SoundManager* second = MakeManager();
    EXPECT_EQ(SoundManager::Instance.Get(), first);
    // Activation in MakeManager ran the second manager's creation step, which found the first one
    // registered and switched its own object off.
    EXPECT_FALSE(second->GameObject()->ActiveSelf());
}

} // namespace
