// The house-ad widget: what `Init` shows for the loaded data, the counted showings, the video detached while it
// prepares, taps that open the store page only for a loaded ad, and a destroyed widget that stops listening.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Preferences.h"
#include "engine/platform/UrlOpener.h"
#include "studio/housead/HouseAdFixture.h"

using Ardentix::Standard::HouseAdManager;
using Ardentix::Standard::HouseAdNative;

namespace {

// Checks the widget's scene objects against the manager's static lists, flags and counters. `Init`
// decides between hiding the widget, waiting for data and showing an ad; `ShowAd` loads the ad at
// the shared index and counts the showing; a tap opens the link of the ad loaded last. A video
// also needs a manager and stepped frames, because its preparation goes on after the call returns.
// The index and the count are shared by all widgets, so a widget has to notice when they changed
// without it.
class HouseAdWidget : public houseadtest::HouseAdTest {};

TEST_F(HouseAdWidget, InitHidesWithoutAdsShowsTheIndicatorBeforeDataAndTheAdAfter) {
    struct Case {
        bool boost, normal, loaded;
        bool widget, ad, loadingShown;
    };
    // First three columns go in, last three are expected. No ads at all hides the widget; ads
    // without loaded data show the indicator alone; loaded data shows the ad panel too.
    const Case cases[] = {
        {false, false, true, false, false, false},
        {false, true, false, true, false, true},
        {true, false, true, true, true, true},  // the ad's video shows the indicator while it prepares
    };
    HouseAdManager::LoadNativeDatas(houseadtest::NormalAds({"a"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boost << c.normal << c.loaded);
        // A fresh engine for each case, so that objects hidden by one case do not affect the next.
        // The parsed list is static and is used by all three.
        engine::Engine::ResetForTests();
        HouseAdNative* widget = MakeWidget();
        // Set after the parsing, which works these flags out itself and would overwrite them.
        HouseAdManager::HaveToShowNativeBoost = c.boost;
        HouseAdManager::HaveToShowNativeNormal = c.normal;
        HouseAdManager::LoadedNativeData = c.loaded;
        widget->Init();
        EXPECT_EQ(root->ActiveSelf(), c.widget);
        EXPECT_EQ(adPanel->ActiveSelf(), c.ad);
        EXPECT_EQ(loading->ActiveSelf(), c.loadingShown);
        EXPECT_FALSE(noAdPanel->ActiveSelf());
        EXPECT_FALSE(soon->ActiveSelf());
    }
}

TEST_F(HouseAdWidget, TheVideoWaitsDetachedUntilPreparedThenReturnsToItsPlace) {
    HouseAdManager::LoadNativeDatas(houseadtest::NormalAds({"a"}));
    HouseAdManager::LoadedNativeData = true;
    // With the file in the cache the video needs no web request.
    data.Write("cache/a.mp4", "video bytes");
    MakeManager();
    HouseAdNative* widget = MakeWidget();
    widget->Init();
    EXPECT_TRUE(loading->ActiveSelf());
    // The indicator is up and the player has no parent until it is prepared.
    EXPECT_EQ(player->Transform()->Parent(), nullptr);
    Step(30);  // the video loader finds the file, the player prepares, the next check puts it back
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_EQ(player->Transform()->Parent(), adPanel->Transform());
    // Position and scale have to be restored along with the parent, since detaching and attaching
    // again would otherwise lose the layout.
    EXPECT_EQ(static_cast<engine::ui::RectTransform*>(player->Transform())->AnchoredPosition(),
              engine::Vector2(12, 34));
    EXPECT_EQ(player->Transform()->LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(HouseAdWidget, AVideoThatCannotBeFetchedKeepsTheIndicatorUp) {
    HouseAdManager::LoadNativeDatas(houseadtest::NormalAds({"a"}));
    HouseAdManager::LoadedNativeData = true;
    MakeManager();
    MakeWidget()->Init();
    // The file is neither cached nor offered by the fake web, so the wait has no end and the
    // player must not return to the panel unprepared.
    Step(120);
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_EQ(player->Transform()->Parent(), nullptr);
}

TEST_F(HouseAdWidget, TapsOpenTheStorePageOnlyForALoadedAdWithNoAdHidden) {
    HouseAdManager::LoadNativeDatas(houseadtest::NormalAds({"a"}));
    MakeManager();
    HouseAdNative* widget = MakeWidget();
    engine::platform::UrlOpener::Recorder opened;
    widget->OnClickButton();  // "no ad" is shown
    noAdPanel->SetActive(false);
    widget->OnClickButton();  // nothing loaded yet: no link
    EXPECT_TRUE(opened.Calls().empty());
    // The key is absent, not just false: a tap that opens nothing must not store anything, or the
    // ad would stay for six showings.
    EXPECT_FALSE(engine::Preferences::HasKey("NativeClicked"));

    widget->ShowAd();
    // Goes through the button instead of calling the method, so the connection between the two is
    // checked as well.
    button->OnClick().Invoke();
    ASSERT_EQ(opened.Calls().size(), 1u);
    EXPECT_EQ(opened.Calls()[0].back(), "https://play.google.com/store/apps/details?id=com.ardentix.a");
    EXPECT_TRUE(HouseAdManager::NativeClicked());
}

TEST_F(HouseAdWidget, ShowAdCountsOnlyWhileActiveAndReloadsWhenTheIndexMovedElsewhere) {
    HouseAdManager::LoadNativeDatas(houseadtest::NormalAds({"a", "b"}));
    MakeManager();
    HouseAdNative* widget = MakeWidget();
    root->SetActive(false);
    widget->ShowAd();
    // The inactive widget was not seen, so its call must not use up one of the ad's showings.
    EXPECT_EQ(HouseAdManager::NativeShowNum(), 0);
    root->SetActive(true);
    widget->ShowAd();
    EXPECT_EQ(label->Content(), "Game a");
    HouseAdManager::SetNativeIndex(1);  // another widget moved the rotation on
    widget->ShowAd();
    // The widget remembers the index it loaded; finding 1 stored instead of its 0, it loads again
    // rather than keep the old text.
    EXPECT_EQ(widget->ContentsIndex(), 1);
    EXPECT_EQ(label->Content(), "Game b");
    // One showing of a and one of b; the call made while inactive is not among them.
    EXPECT_EQ(HouseAdManager::NativeShowNum(), 2);
}

TEST_F(HouseAdWidget, ADestroyedWidgetStopsListeningToTheEndOfLoading) {
    MakeWidget();
    EXPECT_EQ(HouseAdManager::LoadNativeDataEndAction.Count(), 1u);
    engine::Destroy(root);
    Step();
    // A listener left behind would be called on a destroyed widget when loading ends.
    EXPECT_EQ(HouseAdManager::LoadNativeDataEndAction.Count(), 0u);
    HouseAdManager::LoadNativeDataEndAction.Invoke();  // reaches nothing
}

} // namespace
