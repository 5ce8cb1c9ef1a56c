// Installed-app queries answer from settings.json in the data folder: nothing by default, nothing when damaged.

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/InstalledApps.h"

using engine::Log;
using engine::platform::InstalledApps;

namespace {

// Writes versions of settings.json into the data folder and checks what InstalledApps::IsInstalled
// answers and logs for them. A missing file is the normal state and stays silent, while a damaged
// one is reported and lists nothing. The query follows changes to the file within the same
// process, so a test can rewrite the settings and ask again at once.
class InstalledAppsTest : public platform_test::DataFolderTest {};

TEST_F(InstalledAppsTest, NothingIsInstalledWithoutSettings) {
    Log::Capture log;
    EXPECT_FALSE(InstalledApps::IsInstalled("com.example.sniper"));
    EXPECT_FALSE(InstalledApps::IsInstalled(""));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(InstalledAppsTest, OnlyListedIdsAreInstalled) {
    WriteDataFile("settings.json", R"({"installedApps": ["com.example.sniper", "com.example.racer"]})");
    EXPECT_TRUE(InstalledApps::IsInstalled("com.example.sniper"));
    EXPECT_TRUE(InstalledApps::IsInstalled("com.example.racer"));
    // Ids match exactly: a different case or a mere prefix of a listed id is not installed.
    EXPECT_FALSE(InstalledApps::IsInstalled("com.example.Sniper"));
    EXPECT_FALSE(InstalledApps::IsInstalled("com.example"));
    EXPECT_FALSE(InstalledApps::IsInstalled(""));
}

TEST_F(InstalledAppsTest, AChangedFileIsReadAgain) {
    WriteDataFile("settings.json", R"({"installedApps": ["com.example.sniper"]})");
    EXPECT_TRUE(InstalledApps::IsInstalled("com.example.sniper"));
    // An answer remembered from the first file would still say true here.
    WriteDataFile("settings.json", R"({"installedApps": []})");
    EXPECT_FALSE(InstalledApps::IsInstalled("com.example.sniper"));
}

TEST_F(InstalledAppsTest, ADamagedFileIsLoggedOnceAndInstallsNothing) {
    // The faults range from broken JSON to valid JSON of the wrong shape. In the row with the
    // number 3, one bad entry discards the whole list, including the good id before it.
    const char* damaged[] = {
        R"({"installedApps": ["com.example.sniper")",
        R"(["com.example.sniper"])",
        R"({"installedApps": "com.example.sniper"})",
        R"({"installedApps": ["com.example.sniper", 3]})",
        "\xEF\xBB\xBF{\"installedApps\": [\"com.example.sniper\"] trailing}",
        "",
    };
    for (const char* text : damaged) {
        WriteDataFile("settings.json", text);
        Log::Capture log;
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(InstalledApps::IsInstalled("com.example.sniper")) << text;
        // Three queries give one line for each damaged text, so the report is held back for an
        // unchanged file but made again when new damage is written.
        EXPECT_EQ(log.Lines().size(), 1u) << text;
    }
}

TEST_F(InstalledAppsTest, AByteOrderMarkIsNoDamage) {
    // The same three leading bytes appear in a damaged row above; there the stray word after the
    // list is at fault, not the mark.
    WriteDataFile("settings.json", "\xEF\xBB\xBF{\"installedApps\": [\"com.example.sniper\"]}");
    EXPECT_TRUE(InstalledApps::IsInstalled("com.example.sniper"));
}

} // namespace
