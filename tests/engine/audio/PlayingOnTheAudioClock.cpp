// Whether a source is playing follows the audio clock (the engine's unscaled clock less audio pauses), not a
// mixer: headless runs answer exactly as windowed ones would.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using engine::GameObject;
using namespace engine::audio;

namespace {

// Each Step advances the engine by one frame of 1/60 s, so the tests place a clip's end by
// counting frames: 0.5 s is 30 steps. The totals and index 0 read from AudioSystem::Plays() hold
// only if that record is empty when a test begins.
class PlayingOnTheAudioClock : public testsupport::EngineTest {
protected:
    /// A source with a clip of `seconds` (at 1000 samples per second, so lengths are exact).
    static AudioSource* Make(float seconds, bool playOnAwake = false) {
        GameObject* go = GameObject::Create("Speaker");
        // Inactive while it is set up, so that play on awake first acts at the SetActive(true)
        // below, when the clip and the flag are already in place.
        go->SetActive(false);
        auto* source = go->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Create("beep", static_cast<int>(seconds * 1000), 1, 1000));
        source->SetPlayOnAwake(playOnAwake);
        go->SetActive(true);
        return source;
    }
};

TEST_F(PlayingOnTheAudioClock, PlaysForTheClipsLengthThenStops) {
    AudioSource* s = Make(0.5f);
    Step();
    s->Play();  // at 1/60 s
    EXPECT_TRUE(s->IsPlaying());
    Step(29);   // 30/60 s: 29/60 s in
    EXPECT_TRUE(s->IsPlaying());
    // The end is exclusive: at exactly 30/60 s of playing the source no longer counts as playing.
    Step();     // 31/60 s: 0.5 s in
    EXPECT_FALSE(s->IsPlaying());
    ASSERT_EQ(AudioSystem::Plays().size(), 1u);
    EXPECT_EQ(AudioSystem::Plays()[0].clip, "beep");
    EXPECT_EQ(AudioSystem::FreeChannels(), AudioSystem::ChannelCount) << "its channel is free again";
}

TEST_F(PlayingOnTheAudioClock, TimeScaleHasNoEffectAndLoopingNeverEnds) {
    AudioSource* once = Make(0.5f);
    AudioSource* loop = Make(0.5f);
    loop->SetLoop(true);
    once->Play();
    loop->Play();
    engine::Time::SetTimeScale(0);
    Step(29);
    EXPECT_TRUE(once->IsPlaying());
    Step();
    EXPECT_FALSE(once->IsPlaying()) << "unscaled time moved on at time scale 0";
    // 29 + 1 + 100 steps make 130 frames, or 2.1667 s; less four whole loops of 0.5 s, that leaves
    // a position of about 0.1667 s.
    Step(100);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_NEAR(loop->Time(), std::fmod(130.0 / 60.0, 0.5), 1e-4);
}

TEST_F(PlayingOnTheAudioClock, PauseHoldsTheClipWhereItIs) {
    AudioSource* s = Make(0.5f);
    s->Play();
    Step(15);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    const float at = s->Time();
    Step(60);
    EXPECT_FLOAT_EQ(s->Time(), at);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    // 15 frames before the pause and 14 after it give 29/60 s, one frame short of the end; the 60
    // paused frames add nothing.
    Step(14);
    EXPECT_TRUE(s->IsPlaying());
    Step();
    EXPECT_FALSE(s->IsPlaying()) << "0.5 s of playing in all";
}

TEST_F(PlayingOnTheAudioClock, TheListenersPauseHoldsTheAudioClock) {
    AudioSource* s = Make(0.5f);
    s->Play();
    Step(10);
    AudioListener::SetPaused(true);
    Step(100);
    // Unlike the source's own Pause, the listener's pause leaves IsPlaying true.
    EXPECT_TRUE(s->IsPlaying()) << "audio time stood still";
    AudioListener::SetPaused(false);
    // 10 + 25 running frames are 35/60 s, past the clip's 0.5 s.
    Step(25);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(PlayingOnTheAudioClock, DisablingStopsAndPlayOnAwakePlaysAtEachEnable) {
    AudioSource* s = Make(1.0f, true);
    EXPECT_TRUE(s->IsPlaying()) << "played when enabled";
    s->SetEnabled(false);
    EXPECT_FALSE(s->IsPlaying());
    // The object is already active and the source still disabled, so this starts nothing; the
    // total of two plays below counts only the first activation and the SetEnabled(true).
    s->GameObject()->SetActive(true);
    s->SetEnabled(true);
    EXPECT_TRUE(s->IsPlaying());
    s->GameObject()->SetActive(false);
    EXPECT_FALSE(s->IsPlaying()) << "deactivating stops it";
    EXPECT_EQ(AudioSystem::Plays().size(), 2u);
    engine::Log::Capture log;
    s->Play();
    EXPECT_FALSE(s->IsPlaying()) << "an inactive source does not play";
    EXPECT_TRUE(log.Contains("disabled or inactive"));
}

TEST_F(PlayingOnTheAudioClock, OneShotsOverlapUncountedUntilTheChannelsRunOut) {
    AudioSource* s = Make(1.0f);
    AudioClip* shot = AudioClip::Create("shot", 2000, 1, 1000);
    engine::Log::Capture log;
    // Three more shots than there are channels: the surplus ones are dropped, leave no entry in
    // Plays() and share one log line.
    for (int i = 0; i < AudioSystem::ChannelCount + 3; ++i) s->PlayOneShot(shot, 0.5f);
    EXPECT_FALSE(s->IsPlaying()) << "one-shots do not count";
    EXPECT_EQ(AudioSystem::FreeChannels(), 0);
    EXPECT_EQ(AudioSystem::Plays().size(), static_cast<std::size_t>(AudioSystem::ChannelCount));
    EXPECT_FLOAT_EQ(AudioSystem::Plays()[0].volume, 0.5f);
    EXPECT_EQ(log.Count("channels are busy"), 1u) << "logged once";
    // The shot lasts 2000 / 1000 = 2 s, or 120 frames; one more takes the clock clearly past the
    // end.
    Step(121);
    EXPECT_EQ(AudioSystem::FreeChannels(), AudioSystem::ChannelCount);
}

TEST_F(PlayingOnTheAudioClock, AClipsLengthComesFromItsWavHeader) {
    // 44-byte header: PCM, 2 channels, 22050 Hz, 16 bits; 88200 data bytes = 1 s.
    std::vector<std::uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    // WAV numbers are little-endian, so the low byte goes first: 22050 (0x5622) is written as 22
    // 56 00 00.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { wav.push_back(static_cast<std::uint8_t>(v)); wav.push_back(static_cast<std::uint8_t>(v >> 8)); };
    wav.insert(wav.end(), {'L', 'I', 'S', 'T'});
    // The declared size leaves out the pad byte, so a reader must skip 4 bytes here to land on the
    // next chunk.
    u32(3);
    wav.insert(wav.end(), {'a', 'b', 'c', 0});  // odd chunk, padded
    wav.insert(wav.end(), {'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(2);
    u32(22050);
    // Bytes per second: 22050 frames of 2 channels with 2 bytes each, 88200.
    u32(22050 * 4);
    u16(4);
    u16(16);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    // No samples follow; the length comes from this declared size alone, 88200 / 88200 = 1 s.
    u32(88200);
    std::string error;
    auto clip = AudioClip::FromWavHeader(wav, "music", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
    EXPECT_EQ(clip->Channels(), 2);
    // Offset 32 is the low byte of the format tag: 12 bytes of RIFF header, 12 of the LIST chunk
    // and 8 of the fmt chunk's id and size come before it.
    wav[32] = 3;  // IEEE float format
    EXPECT_FALSE(AudioClip::FromWavHeader(wav, "music", error));
    EXPECT_NE(error.find("PCM"), std::string::npos);
}

} // namespace
