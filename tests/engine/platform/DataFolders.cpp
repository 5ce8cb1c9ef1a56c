// Where the per-user data, the cache and the shipped folders are.

#include <gtest/gtest.h>

#include <string>

#include "PlatformTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Paths.h"

using engine::Log;
using engine::platform::Files;
using engine::platform::Folders;
using engine::platform::Paths;
using platform_test::ScopedEnv;
using platform_test::TempFolder;

namespace {

// Checks how Paths settles on the data folder, creates it when asked and derives the cache and
// shipped folders from its settings. A chosen folder comes first, then an absolute XDG_DATA_HOME,
// then a path under HOME. Paths keeps the chosen folder and root between calls, so the fixture
// resets them around the tests; otherwise a temp path from one test would decide the next. The
// tests build their paths under m_temp and change the environment through scoped objects.
class DataFolders : public ::testing::Test {
protected:
    void SetUp() override { Paths::SetDataFolder(""); }
    void TearDown() override {
        Paths::SetDataFolder("");
        Paths::SetRoot("");
    }

    TempFolder m_temp;
};

TEST_F(DataFolders, DefaultFollowsTheBaseDirectoryConvention) {
    const std::string home = m_temp / "home";
    const std::string xdg = m_temp / "xdg";
    struct Case {
        // std::nullopt stands for an unset variable and "" for one that is set but empty; both
        // must lead to the folder under HOME.
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    const Case cases[] = {
        {xdg, xdg + "/scopeshot"},
        {std::nullopt, home + "/.local/share/scopeshot"},
        {"", home + "/.local/share/scopeshot"},
        {"relative/data", home + "/.local/share/scopeshot"}, // relative values are ignored
    };
    ScopedEnv homeEnv("HOME", home);
    for (const Case& c : cases) {
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(Paths::DataFolder(), c.expected);
        EXPECT_TRUE(Folders::Exists(c.expected)) << "created on demand: " << c.expected;
    }
}

TEST_F(DataFolders, AChosenFolderWinsAndEmptyRestoresTheDefault) {
    ScopedEnv xdgEnv("XDG_DATA_HOME", m_temp / "xdg");
    Paths::SetDataFolder(m_temp / "chosen/deep");
    EXPECT_EQ(Paths::DataFolder(), m_temp / "chosen/deep");
    EXPECT_TRUE(Folders::Exists(m_temp / "chosen/deep"));
    EXPECT_EQ(Paths::CacheFolder(), m_temp / "chosen/deep/cache");
    EXPECT_TRUE(Folders::Exists(m_temp / "chosen/deep/cache"));
    Paths::SetDataFolder("");
    EXPECT_EQ(Paths::DataFolder(), m_temp / "xdg/scopeshot");
}

TEST_F(DataFolders, ARelativeChoiceIsFixedAgainstTheWorkingFolderAtOnce) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(m_temp.Path());
    Paths::SetDataFolder("rel");
    // The working folder is switched back before the path is read, so a choice resolved only on
    // reading would land in the wrong place. It also belongs to the whole process, and later tests
    // rely on it.
    std::filesystem::current_path(previous);
    EXPECT_EQ(Paths::DataFolder(), m_temp / "rel");
}

TEST_F(DataFolders, AnUnusableDataFolderIsReportedOnce) {
    // A regular file cannot have children, so creating blocker/data fails whatever rights the test
    // runs with.
    ASSERT_TRUE(Files::WriteAllText(m_temp / "blocker", "a file where a folder should be"));
    Paths::SetDataFolder(m_temp / "blocker/data");
    Log::Capture log;
    EXPECT_FALSE(Paths::EnsureDataFolder());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("blocker/data"));

    // Clearing drops the line from EnsureDataFolder, so the count covers the three reads alone:
    // together they may add one report, not three.
    log.Clear();
    for (int i = 0; i < 3; ++i) Paths::DataFolder();
    EXPECT_EQ(log.Count("cannot create"), 1u);
}

TEST_F(DataFolders, AWritableDataFolderPassesTheStartUpCheckAndKeepsNoProbe) {
    Paths::SetDataFolder(m_temp / "data");
    EXPECT_TRUE(Paths::EnsureDataFolder());
    // Anything the check writes to try the folder has to be gone when it returns.
    EXPECT_TRUE(platform_test::ListFolder(m_temp / "data").empty());
}

TEST_F(DataFolders, ShippedFoldersSitUnderTheRoot) {
    // The trailing slash is dropped from the root, so the joined paths below hold no double slash.
    Paths::SetRoot(m_temp / "install/");
    EXPECT_EQ(Paths::Root(), m_temp / "install");
    EXPECT_EQ(Paths::StreamingAssets(), m_temp / "install/data");
    EXPECT_EQ(Paths::ContentFolder(), m_temp / "install/content");
}

} // namespace
