// Loading the house-ad data: the cache at an offline start, the version check against the stored date, the data
// text written to the cache before its date is stored, and the end of loading that sets the widgets up.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Files.h"
#include "studio/housead/HouseAdFixture.h"
#include "studio/managers/DataManager.h"

using Ardentix::Standard::HouseAdManager;

namespace {

// Runs the ad manager frame by frame against a fake web and then reads the static state it leaves
// behind. Each test lays out the cache file, the stored date and the web texts before it creates
// the manager, then steps enough frames for the loading to get as far as it can. Three things are
// watched: the loaded flag with its lists, the end action that widgets listen to, and the list of
// addresses asked for. The cache file and the stored date must agree, because the next start
// decides by the date whether the cached text may be reused.
class HouseAdLoading : public houseadtest::HouseAdTest {
protected:
    int ends = 0;
    // The lambda counts into the fixture's own `ends`, so it must be added before the manager
    // runs; an end raised earlier would be missed.
    void CountEnds() {
        HouseAdManager::LoadNativeDataEndAction.Add(engine::Delegate<void()>([this] { ++ends; }));
    }
};

TEST_F(HouseAdLoading, OfflineStartReadsTheCacheAndRaisesNoEndAction) {
    engine::platform::Reachability::SetOverride(engine::platform::NetworkReachability::NotReachable);
    data.Write("cache/house_ad_data.txt", houseadtest::NormalAds({"a", "b"}));
    CountEnds();
    MakeManager();
    // A long wait: if the manager gave up on the network after some frames, a request or an end
    // action would turn up here.
    Step(120);
    EXPECT_TRUE(HouseAdManager::LoadedNativeData);
    EXPECT_EQ(HouseAdManager::NativeNormalDatas.size(), 2u);
    // The flag and the action are separate signals. The cache fills the lists and sets the flag,
    // while the action belongs to the version check, which has not run.
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(houseadtest::FakeWeb::Asked().empty());  // still waiting for the network
}

// Feeds the shipped files through the same path as an offline start. Whoever edits the sample has
// to keep one boost row, three normal rows and the version date, or change the numbers here.
TEST_F(HouseAdLoading, TheShippedSampleDataParsesIntoBothLists) {
    const auto sample = engine::platform::Files::ReadAllText(engine::platform::Paths::StreamingAssets() +
                                                             "/Data/house_ad_data.txt");
    // Stops the test on a missing file, since the optional is dereferenced below.
    ASSERT_TRUE(sample);
    const auto version = engine::platform::Files::ReadAllText(engine::platform::Paths::StreamingAssets() +
                                                              "/Data/house_ad_version.txt");
    ASSERT_TRUE(version);
    EXPECT_EQ(Ardentix::Standard::DataManager::GetDateTime(*version), engine::platform::DateTime(2027, 1, 15));
    engine::platform::Reachability::SetOverride(engine::platform::NetworkReachability::NotReachable);
    data.Write("cache/house_ad_data.txt", *sample);
    MakeManager();
    Step();
    ASSERT_EQ(HouseAdManager::NativeBoostDatas.size(), 1u);
    EXPECT_EQ(HouseAdManager::NativeBoostDatas[0].androidPackageName, "com.ardentix.towerjump");
    ASSERT_EQ(HouseAdManager::NativeNormalDatas.size(), 3u);
    EXPECT_EQ(HouseAdManager::NativeNormalDatas[2].gameName, "Farm Tycoon");
    EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl, "https://www.ardentix.example/controller/videos");
}

TEST_F(HouseAdLoading, WithoutPublishingSettingsNothingIsFetched) {
    engine::Destroy(Ardentix::Standard::PublishManager::Instance.Get()->GameObject());
    // Gives the destruction a frame to take effect before the ad manager is created.
    Step();
    houseadtest::FakeWeb::Texts()[kVersionUrl] = "27.04.01";
    engine::Log::Capture log;
    MakeManager();
    Step(3);
    // Three frames but one line: the missing settings are reported once, not on every frame.
    EXPECT_EQ(log.Count("no PublishManager"), 1u);
    EXPECT_TRUE(houseadtest::FakeWeb::Asked().empty());
}

TEST_F(HouseAdLoading, AVersionAsNewAsTheStoredDateReusesTheCache) {
    data.Write("cache/house_ad_data.txt", houseadtest::NormalAds({"a"}));
    HouseAdManager::UpdateLastHouseAdNativeDate(engine::platform::DateTime(2027, 3, 5, 17));
    houseadtest::FakeWeb::Texts()[kVersionUrl] = "27.03.05.17\tignored\nmore";
    CountEnds();
    MakeManager();
    Step(5);
    EXPECT_TRUE(HouseAdManager::LoadedNativeData);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(HouseAdManager::NativeNormalDatas.size(), 1u);
    // Comparing the whole list also proves that the data address was not asked for.
    EXPECT_EQ(houseadtest::FakeWeb::Asked(), std::vector<std::string>{kVersionUrl});
    EXPECT_EQ(HouseAdManager::nativeUpdateDate, engine::platform::DateTime(2027, 3, 5, 17));
}

TEST_F(HouseAdLoading, ALaterVersionFetchesTheDataCachesItAndThenStoresTheDate) {
    // One old row against three new ones, so the size checked below tells which text was parsed.
    data.Write("cache/house_ad_data.txt", houseadtest::NormalAds({"old"}));
    // No date is stored in this test, so the version is compared with the default date.
    houseadtest::FakeWeb::Texts()[kVersionUrl] = "27.04.01";
    houseadtest::FakeWeb::Texts()[kDataUrl] = houseadtest::NormalAds({"a", "b", "c"});
    CountEnds();
    MakeManager();
    Step(6);
    EXPECT_EQ(houseadtest::FakeWeb::Asked(), (std::vector<std::string>{kVersionUrl, kDataUrl}));
    EXPECT_EQ(HouseAdManager::NativeNormalDatas.size(), 3u);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(engine::platform::Files::ReadAllText(CachePath()), houseadtest::NormalAds({"a", "b", "c"}));
    // The version has no hour, so the stored date reads back with hour 0.
    EXPECT_EQ(HouseAdManager::LastUpdateHouseAdNative(), engine::platform::DateTime(2027, 4, 1));
}

// The data address has no text here, so the loading stays stuck between version and data. Were the
// date stored at that point, the next start would take the cache for current and not ask for the
// data again.
TEST_F(HouseAdLoading, TheNewDateIsNotStoredBeforeTheDataTextHasArrived) {
    houseadtest::FakeWeb::Texts()[kVersionUrl] = "99.01.01";
    MakeManager();
    Step(30);
    // One request for the version and one for the data: the waiting does not repeat them.
    EXPECT_EQ(houseadtest::FakeWeb::Asked().size(), 2u);
    EXPECT_FALSE(HouseAdManager::LoadedNativeData);
    EXPECT_FALSE(engine::Preferences::HasKey("HouseAdNativeYear"));
    EXPECT_FALSE(engine::platform::Files::Exists(CachePath()));
}

TEST_F(HouseAdLoading, WithTheShippedFetcherNothingArrivesAndTheWidgetKeepsItsSceneState) {
    HouseAdManager::LoadWebText = nullptr;  // the data manager's fetch, which brings nothing here
    // This version goes unread, because the fake fetcher was taken out above.
    houseadtest::FakeWeb::Texts()[kVersionUrl] = "27.01.01";
    MakeManager();
    MakeWidget();
    Step(120);
    EXPECT_FALSE(HouseAdManager::LoadedNativeData);
    // "No ad" and ad panel are both active, a mix that a set-up widget does not show: the widget
    // was left as the scene built it.
    EXPECT_TRUE(noAdPanel->ActiveSelf());
    EXPECT_TRUE(adPanel->ActiveSelf());
    EXPECT_TRUE(root->ActiveSelf());
}

TEST_F(HouseAdLoading, TheEndOfLoadingSetsTheWidgetUpWithItsFirstAd) {
    houseadtest::FakeWeb::Texts()[kVersionUrl] = "27.04.01";
    houseadtest::FakeWeb::Texts()[kDataUrl] = houseadtest::NormalAds({"a", "b"});
    data.Write("cache/a.mp4", "video bytes");
    MakeManager();
    // Nobody calls `Init` here; the widget is set up by the end action alone.
    Ardentix::Standard::HouseAdNative* widget = MakeWidget();
    Step(8);
    EXPECT_FALSE(noAdPanel->ActiveSelf());
    EXPECT_TRUE(adPanel->ActiveSelf());
    EXPECT_EQ(label->Content(), "Game a");
    EXPECT_EQ(widget->StoreLink(), HouseAdManager::StorePage("com.ardentix.a"));
    // Setting the widget up counts as the first showing of the ad.
    EXPECT_EQ(HouseAdManager::NativeShowNum(), 1);
    EXPECT_EQ(player->Url(), engine::platform::Paths::CacheFolder() + "/a.mp4");
}

} // namespace
