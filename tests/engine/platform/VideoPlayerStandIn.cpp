// The video player stand-in keeps a player's state without showing frames: it prepares in the frame after it is
// asked to when its file exists, plays once prepared, and counts time on the unscaled clock times its speed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/VideoPlayer.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::platform::VideoPlayer;

namespace {

// In frame 1's Update: asks its player to prepare, then destroys the player's object.
class PrepareThenDestroy : public engine::Component {
public:
    VideoPlayer* player = nullptr;
    void Update() override {
        if (engine::Time::FrameCount() != 1 || !player) return;
        player->Prepare();
        engine::Destroy(player->GameObject());
        player = nullptr;
    }
};
SCOPESHOT_COMPONENT(PrepareThenDestroy, engine::Component) {}

class VideoPlayerStandIn : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_video = dir.Write("ads/spot.mp4", "not really a video");
    }

    /// A player that does not play on its own, with `url` as its source, and a record of its completion events.
    VideoPlayer* Make(const std::string& url) {
        GameObject* go = GameObject::Create("Video");
        go->SetActive(false);
        auto* player = go->AddComponent<VideoPlayer>();
        player->SetPlayOnAwake(false);
        player->SetUrl(url);
        go->SetActive(true);
        player->PrepareCompleted.Add([this](VideoPlayer* p) { completed.push_back(p); });
        return player;
    }

    testsupport::TempDir dir;
    std::string m_video;
    std::vector<VideoPlayer*> completed;
};

TEST_F(VideoPlayerStandIn, PreparesInTheNextFrameThenRaisesItsEventOnce) {
    VideoPlayer* player = Make(m_video);
    Step();
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_TRUE(player->IsPreparing());
    player->Prepare();  // already preparing: no second preparation
    Step();
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_FALSE(player->IsPreparing());
    EXPECT_EQ(completed, std::vector<VideoPlayer*>{player});
    EXPECT_FALSE(player->IsPlaying());
    player->Prepare();  // already prepared: nothing more
    Step(2);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(VideoPlayerStandIn, AMissingOrAbsentSourceNeverPrepares) {
    const std::string sources[] = {dir.Str() + "/ads/missing.mp4", dir.Str() + "/ads", ""};
    for (const std::string& url : sources) {
        SCOPED_TRACE(url);
        VideoPlayer* player = Make(url);
        player->Play();
        Step(2);
        EXPECT_FALSE(player->IsPrepared());
        EXPECT_FALSE(player->IsPreparing());
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(player->Time(), 0.0f);
    }
    EXPECT_TRUE(completed.empty());
}

TEST_F(VideoPlayerStandIn, PlayPreparesFirstThenCountsUnscaledTimeTimesSpeed) {
    VideoPlayer* player = Make(m_video);
    player->SetSpeed(2.0f);
    player->Play();
    EXPECT_FALSE(player->IsPlaying());  // preparing
    player->Play();                     // asked again while preparing (as a polling caller does): one preparation
    Step();
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_FLOAT_EQ(player->Time(), 0.0f);
    engine::Time::SetTimeScale(0.25f);  // the video does not follow game time
    Step(30);
    EXPECT_NEAR(player->Time(), 30 / 60.0 * 2, 1e-4);
    player->SetSpeed(1.0f);  // time already played stays; the rest runs at the new speed
    Step(60);
    EXPECT_NEAR(player->Time(), 1.0 + 1.0, 1e-4);
    EXPECT_FALSE(player->Looping());
    player->SetLooping(true);
    EXPECT_TRUE(player->Looping());
}

TEST_F(VideoPlayerStandIn, PauseHoldsTheTimeAndStopStartsOver) {
    VideoPlayer* player = Make(m_video);
    player->Prepare();
    Step();
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    Step(60);
    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    Step(30);
    EXPECT_NEAR(player->Time(), 1.0, 1e-4);
    player->Play();  // resumes where it was held, at once: still prepared
    EXPECT_TRUE(player->IsPlaying());
    Step(30);
    EXPECT_NEAR(player->Time(), 1.5, 1e-4);

    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(player->Time(), 0.0f);
    player->Play();  // prepares again
    EXPECT_FALSE(player->IsPlaying());
    Step();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(completed.size(), 2u);
}

TEST_F(VideoPlayerStandIn, StoppingOrChangingTheSourceWhilePreparingDropsThePreparation) {
    dir.Write("ads/other.mp4", "another");
    VideoPlayer* stopped = Make(m_video);
    stopped->Prepare();
    stopped->Stop();
    VideoPlayer* changed = Make(m_video);
    changed->Play();
    changed->SetUrl(dir.Str() + "/ads/other.mp4");
    VideoPlayer* same = Make(m_video);
    same->Prepare();
    same->SetUrl(m_video);  // the same source keeps the preparation
    Step(2);
    EXPECT_FALSE(stopped->IsPrepared());
    EXPECT_FALSE(changed->IsPrepared());
    EXPECT_FALSE(changed->IsPlaying());
    EXPECT_EQ(changed->Url(), dir.Str() + "/ads/other.mp4");
    EXPECT_TRUE(same->IsPrepared());
    EXPECT_EQ(completed, std::vector<VideoPlayer*>{same});
}

TEST_F(VideoPlayerStandIn, FieldsAreCopiedAndPlayOnAwakePlaysAtEnable) {
    const auto& type = engine::ComponentType::Of<VideoPlayer>();
    for (const char* name : {"url", "playOnAwake", "isLooping", "playbackSpeed"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(type.FindField(name), nullptr);
    }
    VideoPlayer* original = Make(m_video);
    original->SetLooping(true);
    original->SetSpeed(1.5f);
    original->SetPlayOnAwake(true);
    GameObject* clone = engine::Instantiate(original->GameObject());
    auto* copy = clone->GetComponent<VideoPlayer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Url(), m_video);
    EXPECT_TRUE(copy->Looping());
    EXPECT_FLOAT_EQ(copy->Speed(), 1.5f);
    EXPECT_TRUE(copy->PlayOnAwake());
    Step();
    EXPECT_TRUE(copy->IsPlaying());
    EXPECT_FALSE(original->IsPlaying());

    clone->SetActive(false);  // disabling stops it
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_FALSE(copy->IsPrepared());
}

TEST_F(VideoPlayerStandIn, RefusesBadSpeedsAndSurvivesDestructionWhilePreparing) {
    VideoPlayer* player = Make(m_video);
    player->SetSpeed(-1.0f);
    EXPECT_FLOAT_EQ(player->Speed(), 1.0f);
    // Asked in frame 1's Update and destroyed in that frame's destruction pass, before the preparation is due.
    auto* killer = GameObject::Create("Killer")->AddComponent<PrepareThenDestroy>();
    killer->player = player;
    Step(3);
    EXPECT_TRUE(completed.empty());
}

} // namespace
