// House-ad data: parsing the tab-separated text (package and store-link completion, installed apps, short rows),
// the rotation through not-installed ads with its stored counters, and the checks on addresses and file names.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/VideoPlayer.h"
#include "studio/ads/PublishManager.h"
#include "studio/housead/HouseAdManager.h"
#include "support/EngineTest.h"

using Ardentix::Standard::HouseAdManager;
using Ardentix::Standard::HouseAdNativeData;

namespace {

// Exercises the static parsing and rotation of the ad manager without a widget. A text goes
// through `LoadNativeDatas`, which fills the boost and normal lists and marks installed apps;
// `LoadNativeData` then picks an ad using the stored index, showing count and tap flag. Installed
// apps are read during parsing, so the settings file has to be written before the text is parsed.
// The lists are static and outlive a test, while counters and dates live in the preferences.
class HouseAdRotation : public testsupport::EngineTest {
protected:
    // The data folder is redirected first, so that the settings file and the cache belong to this
    // test. Parsing an empty text then clears the static lists an earlier test may have left, and
    // the loaded flag is reset by hand.
    void SetUp() override {
        EngineTest::SetUp();
        engine::platform::Paths::SetDataFolder(data.Str());
        HouseAdManager::LoadNativeDatas("");
        HouseAdManager::LoadedNativeData = false;
        manager = engine::GameObject::Create("HouseAdManager")->AddComponent<HouseAdManager>();
        manager->nativeDataTextFile = "house_ad_data.txt";
        manager->nativeVersionTextFile = "house_ad_version.txt";
    }
    // The engine is torn down while the folder is still set; the path is cleared afterwards so
    // that later tests do not inherit it.
    void TearDown() override {
        EngineTest::TearDown();
        engine::platform::Paths::SetDataFolder("");
    }
    // Writes the settings file with `json` pasted in as it is, so it must be a complete JSON
    // array. Call it before parsing: a list that is already parsed keeps its old `installed`
    // marks.
    void Installed(const std::string& json) { data.Write("settings.json", R"({"installedApps": )" + json + "}"); }

    /// A data text with `boost` and `normal` rows of bare package names (game name = package name).
    static std::string Text(const std::vector<std::string>& boost, const std::vector<std::string>& normal) {
        // The second column of the first line is the video folder. The next line opens the boost
        // block, and a row whose second column is empty opens the normal block.
        std::string text = "folder\thttps://cdn.example/ads\n\tBOOST\n";
        // The three empty columns are the store link and the two iOS columns. For "a" the row
        // holds package a, video a.mp4, name a and contents "about a".
        for (const auto& p : boost) text += "\t" + p + "\t\t\t\t" + p + ".mp4\t" + p + "\tabout " + p + "\n";
        text += "\t\tNORMAL\n";
        for (const auto& p : normal) text += "\t" + p + "\t\t\t\t" + p + ".mp4\t" + p + "\tabout " + p + "\n";
        return text;
    }
    /// One request of the widget: the rotation, then the showing counted.
    static int Show(std::string* gameName = nullptr) {
        std::string link, name, contents;
        bool haveToLoad = false;
        const int index = HouseAdManager::LoadNativeData(nullptr, nullptr, link, name, contents, haveToLoad);
        if (gameName) *gameName = name;
        // Counted after the request, so the rotation sees how many showings came before this one:
        // 0, 1, 2 and then 3, which moves it on.
        HouseAdManager::SetNativeShowNum(HouseAdManager::NativeShowNum() + 1);
        return index;
    }

    testsupport::TempDir data;
    HouseAdManager* manager = nullptr;
};

TEST_F(HouseAdRotation, ParsingCompletesPackagesAndStoreLinksAndKeepsTheOtherColumns) {
    Installed(R"(["com.ardentix.racer"])");
    // Windows and Unix line ends are mixed on purpose of the check: neither may leave a carriage
    // return in the last column.
    HouseAdManager::LoadNativeDatas(
        "x\thttps://cdn.example/ads\r\n"
        "\tBOOST\r\n"
        "\trunner\thttps://play.google.com/store/apps/details?id=com.ardentix.runner\tios.runner\tios-link\trun.mp4"
        "\tRunner\tRun fast\r\n"
        "\tracer\t\t\t\tracer.mp4\tRacer\tDrive\r\n"
        "\t\tNORMAL\r\n"
        "\torg.other.app\thttp://evil.example/x\t\t\tb.mp4\tOther\t\n"
        "\tpuzzle\tjavascript:alert(1)//http\t\t\tc.mp4\tPuzzle\t\n"
        "\tpuzzle2\thttps://evil.example/play.google.com/\t\t\td.mp4\tPuzzle 2\t\n");
    EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl, "https://cdn.example/ads");
    ASSERT_EQ(HouseAdManager::NativeBoostDatas.size(), 2u);
    const HouseAdNativeData& runner = HouseAdManager::NativeBoostDatas[0];
    // "runner" has no dot, so the studio prefix is put in front of it. The installed check needs
    // this full name as well.
    EXPECT_EQ(runner.androidPackageName, "com.ardentix.runner");
    EXPECT_EQ(runner.androidStoreLink, "https://play.google.com/store/apps/details?id=com.ardentix.runner");
    EXPECT_EQ(runner.iosPackageName, "ios.runner");
    EXPECT_EQ(runner.iosStoreLink, "ios-link");
    EXPECT_EQ(runner.videoFileName, "run.mp4");
    EXPECT_EQ(runner.gameName, "Runner");
    EXPECT_EQ(runner.contents, "Run fast");
    EXPECT_FALSE(runner.installed);
    const HouseAdNativeData& racer = HouseAdManager::NativeBoostDatas[1];
    // The link column was empty, so the store page is built from the completed package name.
    EXPECT_EQ(racer.androidStoreLink, "https://play.google.com/store/apps/details?id=com.ardentix.racer");
    EXPECT_TRUE(racer.installed);
    EXPECT_TRUE(HouseAdManager::HaveToShowNativeBoost);

    ASSERT_EQ(HouseAdManager::NativeNormalDatas.size(), 3u);
    const auto& normal = HouseAdManager::NativeNormalDatas;
    EXPECT_EQ(normal[0].androidPackageName, "org.other.app");  // a name with a '.' is used unchanged
    // The three links are a foreign host, a script address containing "http" and a foreign host
    // with the store's name in its path. A plain search for the store's name would let the last
    // one through, so all three must be replaced by the page of the row's own package.
    for (const auto& row : normal)  // only links onto the store are kept
        EXPECT_EQ(row.androidStoreLink, HouseAdManager::StorePage(row.androidPackageName)) << row.gameName;
    EXPECT_TRUE(HouseAdManager::HaveToShowNativeNormal);
}

TEST_F(HouseAdRotation, ParsingAgainReplacesTheListsAndAllInstalledLeavesTheFlagFalse) {
    Installed(R"(["com.ardentix.a", "com.ardentix.b"])");
    HouseAdManager::LoadNativeDatas(Text({"a", "b"}, {"c"}));
    // The same text twice: appending instead of replacing would give 4 and 2 rows.
    HouseAdManager::LoadNativeDatas(Text({"a", "b"}, {"c"}));
    EXPECT_EQ(HouseAdManager::NativeBoostDatas.size(), 2u);
    EXPECT_EQ(HouseAdManager::NativeNormalDatas.size(), 1u);
    // Both boost apps are installed, so nothing in that list is left to show, while the normal
    // list still has c.
    EXPECT_FALSE(HouseAdManager::HaveToShowNativeBoost);
    EXPECT_TRUE(HouseAdManager::HaveToShowNativeNormal);
}

TEST_F(HouseAdRotation, ShortOrDamagedTextsReadMissingColumnsAsEmpty) {
    struct Case {
        const char* text;
        std::size_t boost;
        std::size_t normal;
        const char* folder;
    };
    // Folder addresses with http or ftp are dropped and leave an empty folder, but the rows below
    // them still count. In the last case the row holding a single tab has an empty second column,
    // so it opens the normal block and c lands there.
    const Case cases[] = {
        {"", 0, 0, ""},
        {"only", 0, 0, ""},
        {"x\thttp://plain.example\n\tB\n\ta\n\tb\tlink", 2, 0, ""},  // ends inside the boost block
        {"x\tftp://cdn\n\tB\n\t\tN\n\tc\t", 0, 1, ""},
        {"x\thttps://cdn\n\tB\n\t\n\tc", 0, 1, "https://cdn"},
    };
    // No reset is needed between the cases, because parsing replaces the lists and the folder.
    for (const Case& c : cases) {
        HouseAdManager::LoadNativeDatas(c.text);
        EXPECT_EQ(HouseAdManager::NativeBoostDatas.size(), c.boost) << c.text;
        EXPECT_EQ(HouseAdManager::NativeNormalDatas.size(), c.normal) << c.text;
        EXPECT_EQ(HouseAdManager::NativeVideoFolderUrl, c.folder) << c.text;
    }
    // The row ends after its link column; the columns behind it must read as empty rather than
    // reach past the row.
    HouseAdManager::LoadNativeDatas("x\thttps://cdn\n\tB\n\ta\tl");
    const HouseAdNativeData& row = HouseAdManager::NativeBoostDatas.at(0);
    EXPECT_EQ(row.androidPackageName, "com.ardentix.a");
    EXPECT_TRUE(row.videoFileName.empty() && row.gameName.empty() && row.contents.empty());
}

// The limit is checked at the request, against the showings counted so far. Requests see 0, 1 and
// 2 and stay at index 0; the fourth sees 3, moves to index 1 and starts the count over.
TEST_F(HouseAdRotation, AnAdStaysForThreeShowingsOrSixAfterATap) {
    HouseAdManager::LoadNativeDatas(Text({}, {"a", "b", "c"}));
    std::vector<int> indices;
    for (int i = 0; i < 4; ++i) indices.push_back(Show());
    EXPECT_EQ(indices, (std::vector<int>{0, 0, 0, 1}));
    // Moving on reset the count to 0, and `Show` then counted the new ad's first showing.
    EXPECT_EQ(HouseAdManager::NativeShowNum(), 1);

    // Tapped from its first showing on, an ad stays for six.
    HouseAdManager::SetNativeIndex(1);
    HouseAdManager::SetNativeShowNum(0);
    HouseAdManager::SetNativeClicked(true);
    indices.clear();
    for (int i = 0; i < 6; ++i) indices.push_back(Show());
    // Six copies of index 1: with the tap stored, a count of 3 no longer moves the rotation on.
    EXPECT_EQ(indices, (std::vector<int>(6, 1)));
    EXPECT_EQ(Show(), 2);  // the seventh request moves on and forgets the tap
    EXPECT_FALSE(HouseAdManager::NativeClicked());
    EXPECT_EQ(HouseAdManager::NativeIndex(), 2);
}

TEST_F(HouseAdRotation, InstalledAppsAreSkippedAndWhenAllAreTheIndexStays) {
    Installed(R"(["com.ardentix.b"])");
    HouseAdManager::LoadNativeDatas(Text({}, {"a", "b", "c"}));
    // A full count of 3 makes the next request move on from index 0. It passes over b, which is
    // installed, and ends at 2.
    HouseAdManager::SetNativeShowNum(3);
    std::string name;
    EXPECT_EQ(Show(&name), 2);
    EXPECT_EQ(name, "c");

    Installed(R"(["com.ardentix.a", "com.ardentix.b", "com.ardentix.c"])");
    // Parsing again is what brings the changed settings into the lists and clears both flags.
    HouseAdManager::LoadNativeDatas(Text({"a", "b", "c"}, {"a", "b", "c"}));
    EXPECT_FALSE(HouseAdManager::HaveToShowNativeBoost || HouseAdManager::HaveToShowNativeNormal);
    HouseAdManager::SetNativeIndex(1);
    // With every app installed the search finds no candidate; it has to end and give back the
    // index it began with.
    EXPECT_EQ(Show(), 1);
}

// The stored index starts at 0 and counts within whichever list is in use. Boost is used while it
// has an app that is not installed, so the result is y and not the normal list's b, which has the
// same index.
TEST_F(HouseAdRotation, BoostAdsComeFirstAndShareTheIndex) {
    Installed(R"(["com.ardentix.x"])");
    HouseAdManager::LoadNativeDatas(Text({"x", "y"}, {"a", "b", "c"}));
    std::string name;
    EXPECT_EQ(Show(&name), 1);  // x is installed: the first request moves on to y
    EXPECT_EQ(name, "y");
}

TEST_F(HouseAdRotation, EmptyListsAndStoredIndicesOutsideTheListAreSafe) {
    EXPECT_EQ(Show(), 0);  // nothing parsed
    HouseAdManager::LoadNativeDatas(Text({}, {"a", "b"}));
    // Below the range, just past its end, far beyond it, and both limits of int. The smallest int
    // is written as a subtraction because 2147483648 does not fit into an int literal.
    const int stored[] = {-7, 2, 1000000, -2147483647 - 1, 2147483647};
    for (int value : stored) {
        HouseAdManager::SetNativeIndex(value);
        // A count of 0 means no move is due, so the stored index itself has to be brought into 0
        // to 1.
        HouseAdManager::SetNativeShowNum(0);
        const int index = Show();
        EXPECT_GE(index, 0) << value;
        EXPECT_LT(index, 2) << value;
    }
}

TEST_F(HouseAdRotation, VideosComeFromTheCacheUnderSafeNamesOnly) {
    const std::string cache = engine::platform::Paths::CacheFolder();
    ASSERT_TRUE(engine::platform::Files::WriteAllText(cache + "/a.mp4", "video"));
    ASSERT_TRUE(engine::platform::Files::WriteAllText(cache + "/b.mp4", "video"));
    auto* player = engine::GameObject::Create("Video")->AddComponent<engine::platform::VideoPlayer>();
    struct Case {
        std::string videoFileName;
        std::string expectedUrl;  // "" = refused
    };
    // A bare name is looked up in the cache, and an https address is cut to its last part first.
    // Refused are a path that climbs out of the cache, a plain http address, an address ending in
    // "..", and a name with a folder in it.
    const Case cases[] = {
        {"a.mp4", cache + "/a.mp4"},
        {"https://cdn.example/other/b.mp4", cache + "/b.mp4"},
        {"../prefs.json", ""},
        {"http://cdn.example/b.mp4", ""},
        {"https://cdn.example/..", ""},
        {"sub/a.mp4", ""},
    };
    for (const Case& c : cases) {
        HouseAdManager::LoadNativeDatas("x\thttps://cdn.example/ads\n\tB\n\ta\t\t\t\t" + c.videoFileName + "\tA\tabout\n");
        // Clears the address of the case before; otherwise a refused name could seem to have been
        // accepted.
        player->SetUrl("");
        std::string link, name, contents;
        // Starts as true, so that the false expected below must have been written by the call.
        bool haveToLoad = true;
        engine::Log::Capture log;
        HouseAdManager::LoadNativeData(player, nullptr, link, name, contents, haveToLoad);
        // The loader gets a frame to find the cached file and hand its path to the player.
        Step();
        EXPECT_EQ(player->Url(), c.expectedUrl) << c.videoFileName;
        // Exactly the refused names leave a log line about the video; the accepted ones must stay
        // silent.
        EXPECT_EQ(c.expectedUrl.empty(), log.Contains("video")) << c.videoFileName;
        EXPECT_EQ(name, "A");  // the ad itself is still given out
        EXPECT_FALSE(haveToLoad);
    }
}

TEST_F(HouseAdRotation, StoredDatesDefaultToTheReleaseMomentAtMinuteZero) {
    auto* publish = engine::GameObject::Create("PublishManager")->AddComponent<Ardentix::Standard::PublishManager>();
    // The default date is read through this instance, so the test stops if the new component did
    // not become it.
    ASSERT_EQ(Ardentix::Standard::PublishManager::Instance.Get(), publish);
    const auto release = Ardentix::Standard::PublishManager::ReleaseDate();
    // Only year, month, day and hour go into the stored date, so the minutes of the release moment
    // are lost.
    EXPECT_EQ(HouseAdManager::LastUpdateHouseAdNative(),
              engine::platform::DateTime(release.Year(), release.Month(), release.Day(), release.Hour()));
    HouseAdManager::UpdateLastHouseAdNativeDate(engine::platform::DateTime(2027, 3, 5, 17, 45));
    // 17:45 was passed in and 17:00 comes back.
    EXPECT_EQ(HouseAdManager::LastUpdateHouseAdNative(), engine::platform::DateTime(2027, 3, 5, 17));
    EXPECT_EQ(engine::Preferences::GetInt("HouseAdNativeMonth"), 3);
    HouseAdManager::UpdateLastHouseAdPopupDate(engine::platform::DateTime(2028, 1, 2, 3));
    EXPECT_EQ(HouseAdManager::LastUpdateHouseAdPopup(), engine::platform::DateTime(2028, 1, 2, 3));
    // Month 13 makes no valid date. Reading gives the earliest moment instead of failing, so a
    // real version date then counts as later.
    engine::Preferences::SetInt("HouseAdNativeMonth", 13);  // edited by hand: counts as the earliest moment
    EXPECT_EQ(HouseAdManager::LastUpdateHouseAdNative(), engine::platform::DateTime::MinValue());
    EXPECT_TRUE(HouseAdManager::HouseAdPopupState());
    EXPECT_TRUE(HouseAdManager::CheckAndroidVersion());
}

} // namespace
