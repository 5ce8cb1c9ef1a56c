// The social screen: a social button opens its page (offline: the internet caution) and grants the character,
// which closes the screen 2 s of game time later; back and further presses do nothing meanwhile.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Preferences.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UrlOpener.h"
#include "studio/ads/PublishManager.h"
#include "studio/managers/GameManager.h"
#include "studio/screens/ScreenFixture.h"
#include "studio/screens/SocialScreen.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::SocialScreen;
using engine::platform::NetworkReachability;
using engine::platform::Reachability;
using screentest::MakeButton;

// Presses the buttons of a social screen built in code and records what it reports through its two
// callbacks: the character ids taken, and for each closing whether a reward was given. SetUp
// supplies what a press reaches outside the screen, namely the managers with a test page address
// and the common canvas with its internet caution. Each test then chooses the network state if it
// matters, shows the screen and steps game time past the delayed closing. The network override is
// static, so TearDown lifts it after every test.
class SocialReward : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::DeleteAll();
        engine::GameObject::Create("StudioRoot")->AddComponent<Ardentix::Standard::GameManager>();
        engine::GameObject* publishObject = engine::GameObject::Create("PublishManager");
        // Kept inactive until the page address is set, so the manager already has it when
        // activation runs its creation step.
        publishObject->SetActive(false);
        auto* publisher = publishObject->AddComponent<Ardentix::Standard::PublishManager>();
        publisher->instagramPage = "https://instagram.test/maker";
        publishObject->SetActive(true);

        common = screentest::Common::Make();
        engine::GameObject* object = screentest::Child(nullptr, "Social");
        object->SetActive(false);
        instagram = MakeButton(object, "Instagram");
        facebook = MakeButton(object, "Facebook");
        twitter = MakeButton(object, "Twitter");
        notNow = MakeButton(object, "NotNow");
        screen = object->AddComponent<SocialScreen>();
        screen->characterId = 3;
        screen->instagramButton = instagram;
        screen->facebookButton = facebook;
        screen->twitterButton = twitter;
        screen->notNowButton = notNow;
        // Both callbacks append instead of setting a flag, so a repeated call shows up as an extra
        // entry.
        screen->TakeAction = [this](int id) { taken.push_back(id); };
        screen->CloseAction = [this](bool rewarded) { closed.push_back(rewarded); };
    }
    void TearDown() override {
        Reachability::SetOverride(std::nullopt);
        EngineTest::TearDown();
    }
    bool Open() const { return screen->GameObject()->ActiveInHierarchy(); }

    screentest::Common common;
    SocialScreen* screen = nullptr;
    engine::ui::Button* instagram = nullptr;
    engine::ui::Button* facebook = nullptr;
    engine::ui::Button* twitter = nullptr;
    engine::ui::Button* notNow = nullptr;
    std::vector<int> taken;
    std::vector<bool> closed;
};

TEST_F(SocialReward, OnlineASocialButtonOpensThePageAndRewardsTheCharacter) {
    Reachability::SetOverride(NetworkReachability::ViaLocalAreaNetwork);
    engine::platform::UrlOpener::Recorder recorder;
    screen->Show();
    EXPECT_EQ(SocialScreen::CharacterId(), 3);
    instagram->Press();
    ASSERT_EQ(recorder.Calls().size(), 1u);
    // Each recorded call is itself a list, and the address is its last item.
    EXPECT_EQ(recorder.Calls().back().back(), "https://instagram.test/maker");
    EXPECT_EQ(taken, std::vector<int>{3});
    EXPECT_EQ(engine::Preferences::GetInt("Social"), 1);
    EXPECT_TRUE(screen->takeCharacter);
    // The closing is due after 2 s. At 60 steps a second that is 120 steps: 110 fall short of it
    // and 20 more pass it, which leaves a margin on both sides.
    Step(110);
    EXPECT_TRUE(Open());
    Step(20);
    EXPECT_FALSE(Open());
    EXPECT_EQ(closed, std::vector<bool>{true});
}

TEST_F(SocialReward, OfflineTheCautionShowsAndTheRewardIsStillGiven) {
    Reachability::SetOverride(NetworkReachability::NotReachable);
    screen->Show();
    facebook->Press();
    EXPECT_TRUE(common.internet.IsOpen());
    EXPECT_EQ(engine::Preferences::GetInt("Social"), 1);

    // While the reward is being taken the back key, not now and further social presses do nothing.
    screen->OnClickBackButton();
    // Had this press been accepted, the screen would have closed at once and recorded false.
    notNow->Press();
    twitter->Press();
    instagram->Press();
    EXPECT_TRUE(Open());
    // Still the single entry from the first press, although two more social buttons were pressed.
    EXPECT_EQ(taken.size(), 1u);
    Step(130);
    EXPECT_FALSE(Open());
    EXPECT_EQ(closed, std::vector<bool>{true});
    // A second closing started by the ignored presses would be due within this further wait.
    Step(130);
    EXPECT_EQ(closed.size(), 1u) << "no second reward closed the screen again";
}

TEST_F(SocialReward, NotNowClosesAtOnceWithoutTheReward) {
    screen->Show();
    notNow->Press();
    // Checked without a step in between: this way out has no delay.
    EXPECT_FALSE(Open());
    EXPECT_EQ(closed, std::vector<bool>{false});
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(engine::Preferences::GetInt("Social"), 0);

    // Shown again, a new reward can be taken.
    screen->Show();
    EXPECT_FALSE(screen->takeCharacter);
}

} // namespace
