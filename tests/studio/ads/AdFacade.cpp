// The advertisement facade: without an advertisement component requests end at once; with one, the close and
// finish actions follow the flags that the component sets from its SDK.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "studio/ads/AdManager.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::AdManager;

// An advertisement component whose SDK answers are set by the test.
class ScriptedAdManager : public AdManager {
public:
    // Interstitial and rewarded advertisements are ready by default, so a test only changes the
    // answer it is about; the banner starts unloaded because its test needs the waiting phase.
    bool interstitialLoaded = true;
    bool rewardedLoaded = true;
    bool bannerLoaded = false;
    // Show and hide requests are logged in order, which lets a test tell a request that reached
    // the component from one that ended earlier.
    std::vector<std::string> calls;

    bool IsInterstitialAdLoaded() override { return interstitialLoaded; }
    void ShowInterstitialAd() override { calls.push_back("interstitial"); }
    bool IsRewardedAdLoaded() override { return rewardedLoaded; }
    void ShowRewardedAd() override { calls.push_back("rewarded"); }
    // The load request succeeds regardless of bannerLoaded, so a test can hold the banner between
    // requested and loaded.
    bool LoadBannerAdDetail() override { return true; }
    bool IsBannerAdLoaded() override { return bannerLoaded; }
    void ShowBannerAdDetail() override { calls.push_back("banner shown"); }
    void HideBannerAdDetail() override { calls.push_back("banner hidden"); }
};

SCOPESHOT_COMPONENT(ScriptedAdManager, AdManager) {}

class AdFacade : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The flags are static and outlive the engine objects, so a value left by one test would
        // otherwise reach the next.
        AdManager::CloseInterstitialAd = false;
        AdManager::FinishRewardedAd = false;
        AdManager::CloseRewardedAd = false;
    }
    static ScriptedAdManager* MakeAds() {
        return engine::GameObject::Create("Ads")->AddComponent<ScriptedAdManager>();
    }
    std::vector<std::string> events;
    engine::Action<> Record(const char* what) {
        // The closure keeps the text pointer and the fixture, not copies. The callers pass string
        // literals, which live as long as the program, and the action must not run after the
        // fixture is gone.
        return [this, what] { events.emplace_back(what); };
    }
};

TEST_F(AdFacade, WithoutAnAdvertisementOnlyTheCloseActionRunsAtOnce) {
    AdManager::ShowInterstitialAd(Record("interstitial closed"));
    // The reward action must stay silent: nothing was watched, so just the close action runs, and
    // it runs inside the call without a Step.
    AdManager::ShowRewardedAd(Record("reward"), Record("rewarded closed"));
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial closed", "rewarded closed"}));

    // The same when a component exists but has nothing loaded.
    events.clear();
    ScriptedAdManager* ads = MakeAds();
    ads->interstitialLoaded = false;
    ads->rewardedLoaded = false;
    AdManager::ShowInterstitialAd(Record("interstitial closed"));
    AdManager::ShowRewardedAd(Record("reward"), Record("rewarded closed"));
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial closed", "rewarded closed"}));
    // The component is asked whether it has something loaded before it is told to show, so nothing
    // may be logged here.
    EXPECT_TRUE(ads->calls.empty());
}

TEST_F(AdFacade, AnInterstitialWaitsForItsCloseFlag) {
    ScriptedAdManager* ads = MakeAds();
    AdManager::CloseInterstitialAd = true;  // left over from an earlier advertisement
    AdManager::ShowInterstitialAd(Record("closed"));
    // A request clears the flag first; otherwise the old true value would end the new wait on its
    // first frame.
    EXPECT_FALSE(AdManager::CloseInterstitialAd);
    EXPECT_EQ(ads->calls, std::vector<std::string>{"interstitial"});
    Step(3);
    EXPECT_TRUE(events.empty());
    AdManager::CloseInterstitialAd = true;
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    // The flag is still not reset by the test, so these extra frames show that the action runs
    // once and not on each frame.
    Step(3);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AdFacade, ARewardedAdvertisementClosesBeforeItsRewardIsGiven) {
    struct Case {
        bool earned;
        std::vector<std::string> expected;
    };
    const Case cases[] = {{false, {"closed"}}, {true, {"closed", "reward"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earned ? "earned" : "not earned");
        events.clear();
        // Each case needs a fresh engine, because a second component would switch itself off while
        // the first one is the live instance. The base versions are called directly, so the
        // fixture's own flag reset is skipped here and the request itself has to clear both flags,
        // as checked below.
        testsupport::EngineTest::TearDown();
        testsupport::EngineTest::SetUp();
        MakeAds();
        AdManager::ShowRewardedAd(Record("reward"), Record("closed"));
        EXPECT_FALSE(AdManager::CloseRewardedAd);
        EXPECT_FALSE(AdManager::FinishRewardedAd);
        Step(2);
        EXPECT_TRUE(events.empty());
        // The earned flag is set before the close flag, so both are in place when the next frame
        // looks at them. With earned false the result is just "closed"; with true it is "closed"
        // and then "reward".
        AdManager::FinishRewardedAd = c.earned;
        AdManager::CloseRewardedAd = true;
        Step();
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(AdFacade, ASecondRewardedRequestReplacesTheFirstWait) {
    MakeAds();
    AdManager::ShowRewardedAd(Record("first reward"), Record("first closed"));
    AdManager::ShowRewardedAd(Record("second reward"), Record("second closed"));
    // Both flags are shared by the two requests, so if the first wait were still running its
    // actions would show up in the events as well.
    AdManager::FinishRewardedAd = true;
    AdManager::CloseRewardedAd = true;
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"second closed", "second reward"}));
}

TEST_F(AdFacade, TheBannerShowsOnceItIsLoadedCheckingEverySecond) {
    ScriptedAdManager* ads = MakeAds();
    AdManager::ShowBannerAd();
    // At 60 frames a second the first check finds no banner, and the next is due about frame 60.
    // The banner loads at frame 30, frame 50 is still too early, and frame 65 is past the check.
    Step(30);
    ads->bannerLoaded = true;
    Step(20);
    EXPECT_TRUE(ads->calls.empty()) << "the next check is a second after the first";
    Step(15);
    EXPECT_EQ(ads->calls, std::vector<std::string>{"banner shown"});
    AdManager::HideBannerAd();
    EXPECT_EQ(ads->calls.back(), "banner hidden");
}

TEST_F(AdFacade, ASecondAdvertisementComponentDeactivatesItself) {
    ScriptedAdManager* first = MakeAds();
    ScriptedAdManager* second = MakeAds();
    // The first component stays the instance, and the later one switches off its whole object
    // during creation.
    EXPECT_EQ(AdManager::Instance.Get(), first);
    EXPECT_FALSE(second->GameObject()->ActiveSelf());
}

} // namespace
