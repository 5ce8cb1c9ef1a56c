// Untrusted names (cache file names from downloaded data) may only ever name a file inside their folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "PlatformTestSupport.h"
#include "engine/platform/Paths.h"

using engine::platform::Paths;
namespace fs = std::filesystem;

namespace {

// Checks that a name is joined to its folder, or answered with an empty string when it could lead
// outside. The fixture builds a real folder tree with links that stay inside, leave, dangle or
// loop, because text checks alone cannot tell these apart. The tests pass names through it, then
// vary the folder itself: reached through a link, not yet created, or relative.
class PathSafety : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = m_temp / "cache";
        fs::create_directories(m_folder + "/sub");
        fs::create_directories(m_temp / "outside");
        fs::create_symlink("sub", m_folder + "/inlink");
        fs::create_symlink(m_folder + "/sub", m_folder + "/absinside");
        fs::create_symlink(m_temp / "outside", m_folder + "/out");
        fs::create_symlink("../outside/new.txt", m_folder + "/dangling");
        fs::create_symlink("/", m_folder + "/root");
        fs::create_symlink("loop", m_folder + "/loop");
        // Resolved step by step: inlink leads to cache/sub, the first ".." to cache, the second to
        // the temporary folder, and so to outside.
        fs::create_symlink("inlink/../../outside", m_folder + "/sneaky");
    }

    platform_test::TempFolder m_temp;
    std::string m_folder;
};

TEST_F(PathSafety, NamesInsideTheFolderAreJoined) {
    const char* names[] = {"file.txt", "sub/file.txt", "sub/deeper/new.txt", "sub//file.txt", "./file.txt",
                           "..a",      "a..b",         "...",                "inlink/file.txt", "absinside/f",
                           "sub/"};
    // The answer is the plain joined text, with links unresolved and the doubled slash of
    // "sub//file.txt" kept.
    for (const char* name : names) EXPECT_EQ(Paths::ResolveInside(m_folder, name), m_folder + "/" + name) << name;
    EXPECT_EQ(Paths::ResolveInside(m_folder + "/", "file.txt"), m_folder + "/file.txt");
}

TEST_F(PathSafety, EscapesAndUnsafeNamesGiveNothing) {
    // Strings rather than char pointers, so that the entries with a zero byte keep it:
    // "file\0.txt" is 9 bytes long.
    const std::string names[] = {
        "",
        ".",
        "./",
        "..",
        "../file.txt",
        "sub/../file.txt",          // ".." is refused even when it would stay inside
        "sub/../../file.txt",
        "sub/..",
        "/etc/passwd",
        "//etc/passwd",
        "sub\\file.txt",
        "..\\file.txt",
        std::string("file\0.txt", 9),
        std::string("\0", 1),
        "out/file.txt",             // a link to a folder outside
        "out",
        "dangling",                 // a link to a file that does not exist yet, outside
        "root/etc/passwd",
        "loop/file.txt",            // a link loop
        "sneaky/file.txt",          // a link whose target climbs out
    };
    for (const std::string& name : names) EXPECT_EQ(Paths::ResolveInside(m_folder, name), "") << '"' << name << '"';
}

TEST_F(PathSafety, AFolderReachedThroughALinkStillContainsItsFiles) {
    const std::string alias = m_temp / "alias";
    fs::create_symlink(m_folder, alias);
    // The folder's own link is followed for the check, yet the answer keeps the alias spelling.
    EXPECT_EQ(Paths::ResolveInside(alias, "sub/file.txt"), alias + "/sub/file.txt");
    EXPECT_EQ(Paths::ResolveInside(alias, "out/file.txt"), "");
}

TEST_F(PathSafety, AFolderThatDoesNotExistYetIsJudgedByItsNames) {
    const std::string missing = m_temp / "not-yet";
    EXPECT_EQ(Paths::ResolveInside(missing, "a/b.txt"), missing + "/a/b.txt");
    EXPECT_EQ(Paths::ResolveInside(missing, "../b.txt"), "");
}

TEST_F(PathSafety, ARelativeFolderIsResolvedFromTheWorkingFolder) {
    // The working folder belongs to the whole process, so it is put back before the temporary
    // folder is removed.
    const fs::path previous = fs::current_path();
    fs::current_path(m_temp.Path());
    EXPECT_EQ(Paths::ResolveInside("cache", "sub/file.txt"), "cache/sub/file.txt");
    EXPECT_EQ(Paths::ResolveInside("cache", "out/file.txt"), "");
    fs::current_path(previous);
}

} // namespace
