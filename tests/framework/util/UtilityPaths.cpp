// The path helpers: names, folders and extensions of "/" or "\" paths, and folder creation along a path.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/util/Utility.h"
#include "support/EngineTest.h"

namespace {

// Runs the name, folder and extension helpers over one table of paths, comparing four answers for
// each, and then checks folder creation against a real temporary directory.
TEST(UtilityPaths, NamesFoldersAndExtensions) {
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
        const char* extension;
        const char* bare;
    };
    // In the address with a query, the file name keeps "?size=2.5" while the extension and bare
    // name leave it out, so the dot in 2.5 does not count. For "v1.2/file" the last dot lies in
    // the folder part, and the extension is everything after it: "2/file".
    const Case cases[] = {
        {"", "", "", "", ""},
        {"a/b/Photo.PNG", "Photo.PNG", "a/b/", "png", "Photo"},
        {"a\\b\\c.txt", "c.txt", "a/b/", "txt", "c"},
        {"archive.tar.gz", "archive.tar.gz", "", "gz", "archive.tar"},
        {"http://x.org/img.JPG?size=2.5", "img.JPG?size=2.5", "http://x.org/", "jpg", "img"},
        {"folder/", "", "folder/", "folder/", ""},
        {"README", "README", "", "readme", "README"},  // deliberate: no "." makes the whole text the extension
        {"name.", "name.", "", "", "name."},
        {"v1.2/file", "file", "v1.2/", "2/file", "file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Utility::FileName(c.path), c.name);
        EXPECT_EQ(Utility::DirectoryName(c.path), c.folder);
        EXPECT_EQ(Utility::FileExtension(c.path), c.extension);
        EXPECT_EQ(Utility::FileNameWithoutExtension(c.path), c.bare);
    }
}

TEST(UtilityPaths, CreateDirectoriesMakesEveryMissingFolderAlongThePath) {
    testsupport::TempDir dir;
    const std::string base = dir.Str();
    Utility::CreateDirectories("file://" + base + "/one/two\\three");
    EXPECT_TRUE(std::filesystem::is_directory(base + "/one/two/three"));

    // ".." parts are walked through, not created.
    Utility::CreateDirectories(base + "/one/../four/five");
    // The folder four ends up beside one, not inside it.
    EXPECT_TRUE(std::filesystem::is_directory(base + "/four/five"));

    Utility::CreateDirectories("");  // nothing
}

} // namespace
