// Shipped texts, parsing helpers, the file cache of web texts, images and videos, and colours.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "studio/managers/DataManager.h"
#include "support/EngineTest.h"

// Covers the static helpers that parse text and the loaders that keep web files in a cache. A
// loader looks at the cached file first and fetches when that is absent or unusable; the result is
// written to the cache and then handed on. Fetches run as routines on the manager, so those tests
// create one and step frames. A path to a local file stands in for a web address and can be
// fetched, while https addresses fail, which lets a test tell cache use from a download. The
// enumeration here serves the test of names read from text.
enum class StudioTestLevel { low, MEDIUM, High };
// A specialisation has to stand in a namespace enclosing the template, so it and the enumeration
// stay outside the unnamed namespace below.
template <>
struct engine::EnumNames<StudioTestLevel> {
    static const std::vector<std::pair<const char*, StudioTestLevel>>& Table() {
        // Built on the first call and kept, so the returned reference stays valid. The names
        // differ in case, so an exact comparison would miss some of the spellings tested.
        static const std::vector<std::pair<const char*, StudioTestLevel>> table{
            {"low", StudioTestLevel::low}, {"MEDIUM", StudioTestLevel::MEDIUM}, {"High", StudioTestLevel::High}};
        return table;
    }
};

namespace {

using Ardentix::Standard::DataManager;
namespace plat = engine::platform;

class DataService : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The override is global; left set, it would decide the network state for later tests.
        plat::Reachability::SetOverride(std::nullopt);
        testsupport::EngineTest::TearDown();
    }
    static DataManager* MakeManager() {
        return engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
    // Encodes a new texture of the given size. Tests compare files with a second call of the same
    // size, so equal sizes must give equal bytes.
    static std::vector<std::uint8_t> Png(int width, int height) {
        engine::render::Texture2D* texture = engine::render::Texture2D::Create(width, height, false);
        return texture->EncodeToPng();
    }
    testsupport::TempDir dir;
};

TEST_F(DataService, DatesOfTheFirstColumnWithOrWithoutTheHour) {
    struct Case {
        const char* text;
        plat::DateTime expect;
    };
    // Two-digit years count from 2000, and a missing hour is 0. Reading stops at the first tab or
    // line end, so the bad date on a second line does no harm. Month 13 and unreadable text both
    // give the earliest moment.
    const Case cases[] = {
        {"24.03.05", plat::DateTime(2024, 3, 5)},
        {"24.03.05.17", plat::DateTime(2024, 3, 5, 17)},
        {"24.03.05\tignored\r\n99.99.99", plat::DateTime(2024, 3, 5)},
        {"24.03.05.17\r\nnext", plat::DateTime(2024, 3, 5, 17)},
        {"5 March", plat::DateTime::MinValue()},
        {"", plat::DateTime::MinValue()},
        {"24.13.05", plat::DateTime::MinValue()},
    };
    for (const Case& c : cases) EXPECT_EQ(DataManager::GetDateTime(c.text), c.expect) << c.text;
}

TEST_F(DataService, IntegerListsSkipPiecesThatAreNotIntegers) {
    struct Case {
        const char* text;
        std::vector<int> expect;
    };
    // Bad pieces are left out and the rest is kept in order. "1.5" is dropped whole, not cut to 1;
    // 99999999999 does not fit into an int and is dropped as well; a space before a number is
    // accepted.
    const Case cases[] = {{"", {}}, {"3,0,12", {3, 0, 12}}, {"4,x,7", {4, 7}}, {"5,,6,", {5, 6}}, {"-2, 8", {-2, 8}},
                          {"1.5,2", {2}}, {"99999999999,1", {1}}};
    for (const Case& c : cases) EXPECT_EQ(DataManager::StringToIntList(c.text), c.expect) << c.text;
}

TEST_F(DataService, FileNamesAndFoldersOfPaths) {
    EXPECT_EQ(DataManager::GetFileNameFromUrl("https://example.org/ads/a.png"), "a.png");
    EXPECT_EQ(DataManager::GetFileNameFromUrl("plain.txt"), "plain.txt");
    // The file name "cache" also occurs in the folder's path: the folder is still the text before the last '/'.
    const std::string path = dir.Str() + "/cache/sub/cache";
    // Looking for the first "cache" in the path would cut it too early, and the write below would
    // then have no folder.
    DataManager::FindAndCreateFolder(path);
    EXPECT_TRUE(plat::Folders::Exists(dir.Str() + "/cache/sub"));
    EXPECT_TRUE(plat::Files::WriteAllText(path, "x"));
}

TEST_F(DataService, LocalTextsAndTheirFailures) {
    dir.Write("data/Data/empty.txt", "");
    dir.Write("data/Data/hello.txt", "hi there");
    engine::Resources::SetRoot(dir.Str());
    engine::Log::Capture log;
    EXPECT_EQ(DataManager::GetStringFromLocalText("hello"), "hi there");
    EXPECT_EQ(DataManager::GetStringFromLocalText("missing"), "");
    // A missing file and an empty one both return an empty text; the log line alone tells them
    // apart.
    EXPECT_TRUE(log.Contains("missing : 파일 없음."));
    EXPECT_EQ(DataManager::GetStringFromLocalText("empty"), "");
    EXPECT_TRUE(log.Contains("empty : 내용 없음."));
    // Names that climb upwards or start at the root of the disk give an empty text.
    EXPECT_EQ(DataManager::GetStringFromLocalText("../data/Data/hello"), "");
    EXPECT_EQ(DataManager::GetStringFromLocalText("/etc/passwd"), "");
}

TEST_F(DataService, OnlyPngAndJfifHeadersPass) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        bool ok;
    };
    const Case cases[] = {
        {{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00}, true},
        {{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00}, true},
        {{0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x10, 0x45, 0x78, 0x69, 0x66, 0x00}, false},  // EXIF: refused on purpose
        {{0x89, 0x50, 0x4E}, false},
        {{}, false},
    };
    engine::Log::Capture log;
    for (const Case& c : cases) EXPECT_EQ(DataManager::CheckPngFile(c.bytes), c.ok);
    // The three refused inputs, the empty one among them, log one line each; the two accepted ones
    // log nothing.
    EXPECT_EQ(log.Count("Texture cannot be loaded"), 3u);
}

TEST_F(DataService, ABrokenCachedImageIsDownloadedAgainAndShown) {
    MakeManager();
    const std::string source = dir.Str() + "/web/flag.png";
    plat::Folders::Create(dir.Str() + "/web");
    // The picture to fetch is 4 by 2, so the width checked below shows which file ended up on
    // screen.
    ASSERT_TRUE(plat::Files::WriteAllBytes(source, Png(4, 2)));
    const std::string cached = dir.Str() + "/flag.png";
    // The cached file exists but holds no picture, so its presence alone must not count as a hit.
    plat::Files::WriteAllText(cached, "not an image");
    auto* image = engine::GameObject::Create("Image", true)->AddComponent<engine::ui::RawImage>();
    int finished = 0;
    DataManager::LoadCachedWebImage(cached, source, image, [&] { ++finished; });
    Step(10);
    EXPECT_EQ(finished, 1);
    ASSERT_NE(image->Texture(), nullptr);
    EXPECT_EQ(image->Texture()->Width(), 4);
    // The broken file was replaced by the fetched bytes, so the next start can use the cache.
    EXPECT_EQ(*plat::Files::ReadAllBytes(cached), Png(4, 2));
}

TEST_F(DataService, ADownloadWithASignatureButNoPictureIsNeitherCachedNorShown) {
    MakeManager();
    // The first eight bytes pass the header check and the rest cannot be decoded. A check of the
    // header alone would store this file.
    const std::string source = dir.Write("web/fake.png", std::string("\x89PNG\r\n\x1a\n", 8) + "garbage");
    const std::string cached = dir.Str() + "/fake.png";
    int finished = 0;
    DataManager::LoadCachedWebImage(cached, source, nullptr, [&] { ++finished; });
    Step(30);  // retried each second, without limit
    EXPECT_EQ(finished, 0);
    // Written to the cache, it would only be found broken at the next start.
    EXPECT_FALSE(plat::Files::Exists(cached));
}

TEST_F(DataService, AGoodCachedImageIsUsedWithoutDownload) {
    MakeManager();
    const std::string cached = dir.Str() + "/flag.png";
    plat::Files::WriteAllBytes(cached, Png(3, 3));
    auto* image = engine::GameObject::Create("Image", true)->AddComponent<engine::ui::RawImage>();
    int finished = 0;
    DataManager::LoadCachedWebImage(cached, "https://example.org/flag.png", image, [&] { ++finished; });
    // No frame was stepped: with a usable cached picture the callback runs within the call itself.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(image->Texture()->Width(), 3);
}

TEST_F(DataService, ACachedVideoIsUsedWithoutDownload) {
    MakeManager();
    const std::string cached = dir.Str() + "/ad.mp4";
    plat::Files::WriteAllText(cached, "video bytes");
    auto* player = engine::GameObject::Create("Video")->AddComponent<plat::VideoPlayer>();
    int finished = 0;
    engine::Log::Capture log;
    DataManager::LoadCachedWebVideo(cached, "https://example.org/ad.mp4", player, [&] { ++finished; });
    Step(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player->Url(), cached);
    // A fetch of the https address would have logged this line, so its absence shows that the web
    // was not tried.
    EXPECT_FALSE(log.Contains("web requests are not available"));
}

TEST_F(DataService, AMissingVideoIsFetchedAndCached) {
    MakeManager();
    const std::string source = dir.Write("web/ad.mp4", "moving pictures");
    const std::string cached = dir.Str() + "/ad.mp4";
    auto* player = engine::GameObject::Create("Video")->AddComponent<plat::VideoPlayer>();
    int finished = 0;
    DataManager::LoadCachedWebVideo(cached, source, player, [&] { ++finished; });
    // Unlike the cached case this takes several frames, because fetching and writing come before
    // the callback.
    Step(8);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(*plat::Files::ReadAllText(cached), "moving pictures");
}

TEST_F(DataService, CachedTextsAreReadAndAnEmptyFetchKeepsWaitingForTheCaller) {
    MakeManager();
    const std::string cached = dir.Write("cache/version.txt", "24.03.05");
    // The routine may go on after the call has returned, so buffer and routine share the ownership
    // of the text.
    auto buffer = std::make_shared<std::string>("old");
    DataManager::LoadCachedWebText(buffer, cached, "https://example.org/version.txt");
    EXPECT_EQ(*buffer, "24.03.05");

    const std::string fresh = dir.Str() + "/cache2/data.txt";
    auto waiting = std::make_shared<std::string>("stale");
    DataManager::LoadCachedWebText(waiting, fresh, "https://example.org/data.txt");
    Step(20);  // deliberately nothing is fetched: the routine waits
    // The old content is cleared at once. The routine waits for the buffer to become non-empty,
    // and "stale" would have been taken for the fetched text.
    EXPECT_EQ(*waiting, "");
    // An empty text must not be cached, or later starts would find a file and not fetch again.
    EXPECT_FALSE(plat::Files::Exists(fresh));
    *waiting = "filled by the caller";
    Step(2);
    EXPECT_EQ(*plat::Files::ReadAllText(fresh), "filled by the caller");
}

TEST_F(DataService, TheParseLoaderGivesUpAfterElevenAttempts) {
    // The test sets the network as reachable, so that its result does not depend on the machine it
    // runs on.
    plat::Reachability::SetOverride(plat::NetworkReachability::ViaLocalAreaNetwork);
    DataManager* host = MakeManager();
    const std::string local = dir.Write("web/list.txt", "a\tb");
    std::string parsed;
    host->StartRoutine(DataManager::LoadWebTextAndParseRoutine(local, [&](const std::string& t) { parsed = t; }));
    Step(6);
    EXPECT_EQ(parsed, "a\tb");

    int calls = 0;
    engine::Log::Capture log;
    const engine::RoutineHandle failing = host->StartRoutine(
        DataManager::LoadWebTextAndParseRoutine("https://example.org/x", [&](const std::string&) { ++calls; }));
    Step(120);
    // The routine ends by itself after its last attempt; one that went on retrying would still be
    // running after these 120 steps.
    EXPECT_TRUE(failing.IsDone());
    // The parser is not called with an empty text when all attempts fail.
    EXPECT_EQ(calls, 0);
    std::size_t errors = 0;  // one error line per failed attempt
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.text == "web requests are not available") ++errors;
    EXPECT_EQ(errors, 11u);
}

TEST_F(DataService, ColoursAndEnumerationsFromText) {
    // Red, green and blue are halved, while the alpha of 0.2 is not kept but becomes 1.
    EXPECT_EQ(DataManager::ConvertColorValueInHalf(engine::Color(1, 1, 1, 0.2f)), engine::Color(0.5f, 0.5f, 0.5f, 1));
    // A ratio of 0.25 takes a quarter away: 1 becomes 0.75, and 0 stays 0.
    EXPECT_EQ(DataManager::ReduceColorValueByRatio(engine::Color(1, 0, 0), 0.25f), engine::Color(0.75f, 0, 0, 1));
    // Spaces around the name and the case of its letters are ignored; the unknown name further
    // down gives `low` instead of an error.
    EXPECT_EQ(DataManager::GetEnumFromString<StudioTestLevel>("  Medium "), StudioTestLevel::MEDIUM);
    EXPECT_EQ(DataManager::GetEnumFromString<StudioTestLevel>("high"), StudioTestLevel::High);
    EXPECT_EQ(DataManager::GetEnumFromString<StudioTestLevel>("huge"), StudioTestLevel::low);
}

TEST_F(DataService, ASecondManagerDeactivatesItself) {
    DataManager* first = MakeManager();
    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<DataManager>();
    // The whole object is switched off, not just the component, so anything else placed on it
    // stops too.
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(DataManager::Instance.Get(), first);
}

} // namespace
