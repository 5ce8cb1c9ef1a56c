// Whole-file reads and atomic writes: a failed write leaves the old file whole and no debris behind.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

using engine::Log;
using engine::platform::Files;
using engine::platform::Folders;
using platform_test::ListFolder;
using platform_test::TempFolder;

namespace {

// GoogleTest builds a new fixture object for each test, so each gets its own `m_temp`. That lets
// the tests compare a listing of the whole folder instead of looking for single names.
class AtomicFiles : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_temp / name; }
    TempFolder m_temp;
};

TEST_F(AtomicFiles, TextAndBytesRoundTrip) {
    // Multi-byte characters and the missing final newline would expose any conversion or added
    // line end.
    const std::string text = "first line\n\xEC\x95\x88\xEB\x85\x95\n\xE2\x80\x99 and no newline";
    ASSERT_TRUE(Files::WriteAllText(Path("a.txt"), text));
    EXPECT_EQ(Files::ReadAllText(Path("a.txt")), text);

    // The zero bytes would cut the data short if it were handled as a C string.
    const std::vector<std::uint8_t> bytes = {0, 1, 0xFF, 0, 0xEF, 0xBB, 0xBF, 10};
    ASSERT_TRUE(Files::WriteAllBytes(Path("b.bin"), bytes));
    EXPECT_EQ(Files::ReadAllBytes(Path("b.bin")), bytes);

    ASSERT_TRUE(Files::WriteAllText(Path("empty"), ""));
    // An empty file reads as an empty string, which differs from the `nullopt` of a missing file.
    EXPECT_EQ(Files::ReadAllText(Path("empty")), "");
    // The full listing also shows that successful writes leave no extra files.
    EXPECT_EQ(ListFolder(m_temp.Path()), (std::vector<std::string>{"a.txt", "b.bin", "empty"}));
}

TEST_F(AtomicFiles, ReadingDropsALeadingByteOrderMarkAndWritingAddsNone) {
    const std::vector<std::uint8_t> marked = {0xEF, 0xBB, 0xBF, 'h', 'i', 0xEF, 0xBB, 0xBF};
    ASSERT_TRUE(Files::WriteAllBytes(Path("marked.txt"), marked));
    EXPECT_EQ(Files::ReadAllText(Path("marked.txt")), "hi\xEF\xBB\xBF"); // only the leading mark goes
    // Reading bytes returns the file unchanged, mark included; only reading as text drops it.
    EXPECT_EQ(Files::ReadAllBytes(Path("marked.txt")), marked);

    ASSERT_TRUE(Files::WriteAllText(Path("plain.txt"), "hi"));
    EXPECT_EQ(Files::ReadAllBytes(Path("plain.txt")), (std::vector<std::uint8_t>{'h', 'i'}));
}

TEST_F(AtomicFiles, AWriteThatFailsMidwayLeavesTheOldFileWhole) {
    const std::string old = "{\"entries\": {\"Gold\": {\"int\": 1200}}}";
    ASSERT_TRUE(Files::WriteAllText(Path("prefs.json"), old));
    {
        Log::Capture log;
        // The limit of 5 is far below the length of the new text, so the failure comes with the
        // content partly written. The old file can survive this only if the new content is not
        // written straight over it.
        Files::FailNextWriteAfter(5);
        EXPECT_FALSE(Files::WriteAllText(Path("prefs.json"), "{\"entries\": {\"Gold\": {\"int\": 99999}}}"));
        // A failed write logs one line, and that line names the file.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("prefs.json"));
    }
    EXPECT_EQ(Files::ReadAllText(Path("prefs.json")), old);
    EXPECT_EQ(ListFolder(m_temp.Path()), std::vector<std::string>{"prefs.json"}) << "no temporary file is left";

    // The hook fires once: the next write goes through.
    EXPECT_TRUE(Files::WriteAllText(Path("prefs.json"), "new"));
    EXPECT_EQ(Files::ReadAllText(Path("prefs.json")), "new");
}

TEST_F(AtomicFiles, AFailedFirstWriteCreatesNothing) {
    Log::Capture log;
    // A limit of 0 covers a failure before any content is written, here with no old file to fall
    // back on.
    Files::FailNextWriteAfter(0);
    EXPECT_FALSE(Files::WriteAllBytes(Path("new.bin"), std::vector<std::uint8_t>(100000, 7)));
    EXPECT_FALSE(Files::Exists(Path("new.bin")));
    EXPECT_TRUE(ListFolder(m_temp.Path()).empty());
}

TEST_F(AtomicFiles, WritesNeedAnExistingFolderAndAFileName) {
    Log::Capture log;
    // Three ways to have no valid target: a parent folder that does not exist and is not created,
    // a path that ends without a file name, and an empty path. Each logs its own line, hence the
    // count of 3.
    EXPECT_FALSE(Files::WriteAllText(Path("missing/a.txt"), "x"));
    EXPECT_FALSE(Files::WriteAllText(Path("folder/"), "x"));
    EXPECT_FALSE(Files::WriteAllText("", "x"));
    EXPECT_EQ(log.Count("could not write"), 3u);
    EXPECT_TRUE(ListFolder(m_temp.Path()).empty());
}

TEST_F(AtomicFiles, ReplacingAFileKeepsItsPermissions) {
    ASSERT_TRUE(Files::WriteAllText(Path("secret"), "one"));
    // 0600 lets the owner alone read and write. If the second write put a new file in place with
    // default permissions, others could usually read it, so the mode has to be carried over.
    ASSERT_EQ(chmod(Path("secret").c_str(), 0600), 0);
    ASSERT_TRUE(Files::WriteAllText(Path("secret"), "two"));
    struct stat info {};
    ASSERT_EQ(stat(Path("secret").c_str(), &info), 0);
    // The mask 0777 drops the file type bits that `st_mode` also holds.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(AtomicFiles, MissingFilesReadAsNothingWithoutNoise) {
    Log::Capture log;
    // A missing file is an ordinary answer and not an error: the caller gets `nullopt` and the log
    // stays empty, even when the parent is missing too.
    EXPECT_EQ(Files::ReadAllText(Path("nope")), std::nullopt);
    EXPECT_EQ(Files::ReadAllBytes(Path("nope/deeper")), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
    // A folder is not a file to read.
    EXPECT_EQ(Files::ReadAllText(m_temp.Path()), std::nullopt);
}

TEST_F(AtomicFiles, ExistsAndDeleteTellFilesFromFolders) {
    // Creates the missing parents as well, since neither "a" nor "a/b" exists yet.
    ASSERT_TRUE(Folders::Create(Path("a/b/c")));
    EXPECT_TRUE(Folders::Exists(Path("a/b/c")));
    EXPECT_TRUE(Folders::Create(Path("a/b/c"))) << "creating an existing folder succeeds";
    ASSERT_TRUE(Files::WriteAllText(Path("a/f.txt"), "x"));

    EXPECT_TRUE(Files::Exists(Path("a/f.txt")));
    EXPECT_FALSE(Files::Exists(Path("a/b")));
    EXPECT_FALSE(Folders::Exists(Path("a/f.txt")));

    Log::Capture log;
    // A file in the middle of the path cannot hold a folder, so creation fails.
    EXPECT_FALSE(Folders::Create(Path("a/f.txt/sub")));
    // Deleting a file refuses a folder and leaves it in place.
    EXPECT_FALSE(Files::Delete(Path("a/b")));
    EXPECT_TRUE(Folders::Exists(Path("a/b")));
    EXPECT_TRUE(Files::Delete(Path("a/f.txt")));
    EXPECT_FALSE(Files::Exists(Path("a/f.txt")));
    EXPECT_TRUE(Files::Delete(Path("a/f.txt"))) << "nothing there afterwards counts as deleted";
}

} // namespace
