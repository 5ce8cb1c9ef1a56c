// The static sound facade: clips and clips by path reach the root's sound service, and the reward tokens' progress
// tick plays at most once per 0.035 s of game time however many tokens ask.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/sound/SoundFixture.h"
#include "framework/sound/SoundPlayer.h"

namespace {

using soundtest::Clip;
using soundtest::OneShots;

class SoundPlayerPaths : public testsupport::EngineTest {};

TEST_F(SoundPlayerPaths, ClipsAndPathsReachTheRootsSoundService) {
    soundtest::MakeRootWithSound();
    SoundPlayer::Play(Clip(), 1.0f, 0.0f);
    SoundPlayer::PlayPath("Sounds/coin", 0.5f, 0.0f);
    SoundPlayer::PlayPath("Sounds/reload", 1.0f, 0.5f);
    Step(40);
    const auto plays = OneShots();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "shoot");
    EXPECT_EQ(plays[1].clip, "coin");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.25f);
    EXPECT_EQ(plays[2].clip, "reload");
}

TEST_F(SoundPlayerPaths, NothingPlaysWithoutAClipAPathOrARoot) {
    engine::Log::Capture log;
    SoundPlayer::Play(Clip(), 1.0f, 0.0f);  // no root yet
    SoundPlayer::PlayPath("Sounds/shoot", 1.0f, 0.0f);
    soundtest::MakeRootWithSound();
    SoundPlayer::Play(nullptr, 1.0f, 0.0f);
    SoundPlayer::PlayPath("", 1.0f, 0.0f);
    SoundPlayer::PlayPath("Sounds/NoSuchClip", 1.0f, 0.0f);
    Step();
    EXPECT_TRUE(OneShots().empty());
}

TEST_F(SoundPlayerPaths, EveryNamedSoundOfTheGameIsShipped) {
    for (const char* path : {"Sounds/progress_sample", "Sounds/button", "Sounds/coin", "Sounds/shoot", "Sounds/reload",
                             "Sounds/shield", "Sounds/music"}) {
        SCOPED_TRACE(path);
        engine::audio::AudioClip* clip = Clip(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GT(clip->Length(), 0.0f);
    }
    EXPECT_LT(Clip("Sounds/progress_sample")->Length(), 0.035f) << "the tick must end before the next one may start";
}

TEST_F(SoundPlayerPaths, TheProgressTickIsThrottledToOncePer35Milliseconds) {
    soundtest::MakeRootWithSound();
    Step(6);  // 0.1 s of game time: past the first window
    struct Case {
        const char* name;
        int framesApart;  // 1/60 s each
        std::size_t ticks;
    };
    // 0.017 s and 0.033 s apart stay inside one window; 0.05 s apart does not.
    for (const Case c : {Case{"one frame apart", 1, 1}, Case{"two frames apart", 2, 1}, Case{"three frames", 3, 2}}) {
        SCOPED_TRACE(c.name);
        const std::size_t before = OneShots().size();
        SoundPlayer::PlayProgressTick();
        SoundPlayer::PlayProgressTick();  // a second token in the same frame
        Step(c.framesApart);
        SoundPlayer::PlayProgressTick();
        EXPECT_EQ(OneShots().size() - before, c.ticks);
        Step(6);
    }
    for (const auto& play : OneShots()) EXPECT_EQ(play.clip, "progress_sample");
}

TEST_F(SoundPlayerPaths, TheTickFollowsGameTimeSoItRestsWhileTheGameIsPaused) {
    soundtest::MakeRootWithSound();
    Step(6);
    SoundPlayer::PlayProgressTick();
    engine::Time::SetTimeScale(0.0f);
    Step(30);
    SoundPlayer::PlayProgressTick();
    EXPECT_EQ(OneShots().size(), 1u);
    engine::Time::SetTimeScale(1.0f);
    Step(3);
    SoundPlayer::PlayProgressTick();
    EXPECT_EQ(OneShots().size(), 2u);
}

} // namespace
