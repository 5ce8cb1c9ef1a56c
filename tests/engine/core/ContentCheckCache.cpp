// The start-up check is skipped only for content it has already passed: any change to the files must show.

#include "engine/core/ContentCheckCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/EngineTest.h"

namespace {

using engine::ContentCheckCache;

// Builds a small content tree in one temporary folder and keeps the cache's record file in
// another, so that writing the record cannot alter the content being fingerprinted. The record's
// path is shared static state: SetUp points it at this fixture's folder and TearDown replaces it,
// so a test works on its own record. The tests then change files on disk or feed in fingerprints
// and ask the cache again.
class ContentCheckCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ContentCheckCache::SetFileForTests(cache.Str() + "/checked.txt");
        content.Write("scenes/build.json", R"(["Startup"])");
        content.Write("scenes/Startup.json", R"({"objects": []})");
        content.Write("templates/A.json", R"({"name": "A"})");
    }
    void TearDown() override { ContentCheckCache::SetFileForTests(""); }

    testsupport::TempDir content, cache;
};

TEST_F(ContentCheckCacheTest, EveryKindOfChangeGivesANewFingerprint) {
    namespace fs = std::filesystem;
    struct Change {
        const char* what;
        std::function<void(const testsupport::TempDir&)> apply;
    };
    // The first edit swaps one letter, so the file stays at 13 bytes and a fingerprint built from
    // sizes alone would miss it. The rename keeps contents and file count, so paths must count
    // too.
    const std::vector<Change> changes = {
        {"edited, same size", [](auto& d) { d.Write("templates/A.json", R"({"name": "B"})"); }},
        {"grown", [](auto& d) { d.Write("templates/A.json", R"({"name": "AA"})"); }},
        {"added", [](auto& d) { d.Write("templates/New.json", "{}"); }},
        {"removed", [](auto& d) { fs::remove(d.Path() / "templates/A.json"); }},
        {"renamed", [](auto& d) { fs::rename(d.Path() / "templates/A.json", d.Path() / "templates/Z.json"); }},
    };
    for (const Change& change : changes) {
        // A fresh copy for each change keeps edits from piling up, so every difference comes from
        // one change alone.
        testsupport::TempDir copy;
        fs::copy(content.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::uint64_t before = ContentCheckCache::Fingerprint(copy.Str());
        // Zero is the answer for a missing folder, so it must be ruled out before two fingerprints
        // are compared.
        ASSERT_NE(before, 0u);
        EXPECT_EQ(before, ContentCheckCache::Fingerprint(copy.Str())) << "unstable for " << change.what;
        change.apply(copy);
        EXPECT_NE(before, ContentCheckCache::Fingerprint(copy.Str())) << change.what;
    }
}

TEST_F(ContentCheckCacheTest, RemembersPassedFingerprintsAndForgetsTheOldest) {
    const std::uint64_t fp = ContentCheckCache::Fingerprint(content.Str());
    EXPECT_FALSE(ContentCheckCache::IsKnownGood(fp));
    ContentCheckCache::RememberGood(fp);
    EXPECT_TRUE(ContentCheckCache::IsKnownGood(fp));
    // With fp these make seventeen entries: fp, the oldest, has to drop out while 16, the newest,
    // stays.
    for (std::uint64_t other = 1; other <= 16; ++other) ContentCheckCache::RememberGood(other);
    EXPECT_FALSE(ContentCheckCache::IsKnownGood(fp));
    EXPECT_TRUE(ContentCheckCache::IsKnownGood(16));
}

TEST_F(ContentCheckCacheTest, NothingIsKnownWithoutAFolderOrWithADamagedFile) {
    EXPECT_EQ(ContentCheckCache::Fingerprint(content.Str() + "/missing"), 0u);
    EXPECT_FALSE(ContentCheckCache::IsKnownGood(0));
    // The explicit length 11 is needed because the text begins with a zero byte; without it the
    // string would end there and the file would be empty.
    cache.Write("checked.txt", std::string("\0\xff garbage\n", 11));
    EXPECT_FALSE(ContentCheckCache::IsKnownGood(ContentCheckCache::Fingerprint(content.Str())));
}

} // namespace
