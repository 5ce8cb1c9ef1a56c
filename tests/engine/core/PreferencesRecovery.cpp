// Starting on a damaged preference file: the file is kept aside under a name that never overwrites an earlier damaged
// copy, one line is logged, and the last good copy is used (else nothing). A sound file becomes the last good copy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PreferencesTestFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

using engine::Preferences;
using preferences_test::PreferencesTest;

namespace {

// Wraps the entries in an otherwise sound file, so that a case built with it is at fault in its
// entries alone. With an empty argument it gives a valid file with no entries.
std::string File(const std::string& entries) {
    return R"({"format": "scopeshot-prefs", "version": 1, "entries": {)" + entries + "}}";
}

class PreferencesRecovery : public PreferencesTest {
protected:
    PreferencesRecovery() {
        // A fixed time makes the names of damaged copies predictable:
        // prefs.json.damaged-20240501-093000- followed by a counter.
        Preferences::SetTimestampSource([] { return std::string("20240501-093000"); });
    }

    /// A run that saved Gold = 1200 and the start of the next run, which keeps that file as the last good copy.
    void SaveGoodRun() {
        // Flush only writes prefs.json; it is the Reopen that loads it and keeps it as
        // prefs.last-good.json. Without that second start the tests would have nothing to fall
        // back on. The store is closed at the end so that a test can replace the file before the
        // next Open.
        Preferences::Open(m_folder);
        Preferences::SetInt("Gold", 1200);
        ASSERT_TRUE(Preferences::Flush());
        Reopen();
        Preferences::Close();
    }
};

TEST_F(PreferencesRecovery, ADamagedFileIsKeptAsideAndTheLastGoodCopyIsUsed) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The cases go from text that does not parse, through a wrong frame around the entries, to
    // single bad entries and numbers out of range. 2147483648 is one above the largest 32-bit
    // integer, 1e39 is beyond a float (about 3.4e38) and 1e400 beyond a double (about 1.8e308).
    // The case with the unused member cuts the opening brace off a sound file and puts its own
    // start in front.
    const std::vector<Case> cases = {
        {"not JSON", "{\"format\": \"scopeshot-prefs\", \"ver"},
        {"an empty file", ""},
        {"not an object", "[1, 2]"},
        {"another format", R"({"format": "other", "version": 1, "entries": {}})"},
        {"no format", R"({"version": 1, "entries": {}})"},
        {"a later version", R"({"format": "scopeshot-prefs", "version": 2, "entries": {}})"},
        {"a version as text", R"({"format": "scopeshot-prefs", "version": "1", "entries": {}})"},
        {"no entries", R"({"format": "scopeshot-prefs", "version": 1})"},
        {"an integer above 32 bits", File(R"("Gold": {"int": 2147483648})")},
        {"an integer below 32 bits", File(R"("Gold": {"int": -2147483649})")},
        {"a huge integer", File(R"("Gold": {"int": 99999999999999999999999})")},
        {"a fraction as an integer", File(R"("Gold": {"int": 1.5})")},
        {"a text as an integer", File(R"("Gold": {"int": "12"})")},
        {"a text as a float", File(R"("Volume": {"float": "0.5"})")},
        {"a float beyond the float range", File(R"("Volume": {"float": 1e39})")},
        {"a number as a text", File(R"("Name": {"string": 5})")},
        {"an unknown kind", File(R"("Sound": {"bool": true})")},
        {"two kinds in one entry", File(R"("Gold": {"int": 1, "float": 1.0})")},
        {"an untyped value", File(R"("Gold": 1200)")},
        {"an empty entry", File(R"("Gold": {})")},
        {"invalid UTF-8", File("\"Name\": {\"string\": \"\xC3\x28\"}")},
        {"a float beyond the double range", File(R"("Volume": {"float": 1e400})")},
        {"an integer beyond the double range", File(R"("Gold": {"int": -1e400})")},
        {"a number beyond the double range in an unused member", R"({"note": 1e400, )" + File("").substr(1)},
        {"data after a NUL byte", File(R"("Gold": {"int": 5})") + std::string(1, '\0') + "garbage"},
        {"a NUL byte at the end", File(R"("Gold": {"int": 5})") + std::string(1, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets an empty folder, so the counter in the damaged copy's name starts at 1
        // again and the list of files at the end is exact.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directory(m_folder);
        SaveGoodRun();
        Write("prefs.json", c.text);

        // Opened after the good run, so it holds only what the start on the damaged file logs.
        engine::Log::Capture log;
        Preferences::Open(m_folder);
        // None of the damaged texts holds 1200, so this value can only come from the last good
        // copy. One bad entry rejects the whole file: nothing is picked out of it, hence no
        // Volume.
        EXPECT_EQ(Preferences::GetInt("Gold"), 1200);
        EXPECT_FALSE(Preferences::HasKey("Volume"));
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("damaged"));
        EXPECT_TRUE(log.Contains("prefs.json.damaged-20240501-093000-1"));
        // The damaged file is moved away, not copied, and its content is kept byte for byte, also
        // when it is empty or holds a NUL.
        EXPECT_FALSE(Exists("prefs.json"));
        EXPECT_EQ(Read("prefs.json.damaged-20240501-093000-1"), c.text);

        // The recovered values are written back at the next flush point, as a sound file.
        EXPECT_TRUE(Preferences::IsDirty());
        EXPECT_TRUE(Preferences::FlushIfChanged());
        // Reads back the file just written. The list below still shows a single damaged copy, so
        // this start found the file sound.
        Reopen();
        EXPECT_EQ(Preferences::GetInt("Gold"), 1200);
        EXPECT_EQ(List(), (std::vector<std::string>{"prefs.json", "prefs.json.damaged-20240501-093000-1",
                                                    "prefs.last-good.json"}));
        Preferences::Close();
    }
}

TEST_F(PreferencesRecovery, ALaterDamagedCopyNeverOverwritesAnEarlierOne) {
    SaveGoodRun();
    Write("prefs.json", "first damage");
    Preferences::Open(m_folder);
    Preferences::Close();
    // The clock has not moved, so the name with counter 1 is taken and the copy gets 2.
    Write("prefs.json", "second damage, same clock");
    Preferences::Open(m_folder);
    Preferences::Close();
    // A new time gives a new name, so the counter starts at 1 again. The space and the colons are
    // there to be replaced.
    Preferences::SetTimestampSource([] { return std::string("2024-05-02 10:15:00"); });
    Write("prefs.json", "third damage, another day");
    Preferences::Open(m_folder);

    EXPECT_EQ(Read("prefs.json.damaged-20240501-093000-1"), "first damage");
    EXPECT_EQ(Read("prefs.json.damaged-20240501-093000-2"), "second damage, same clock");
    // Characters that do not belong in a file name become "-".
    EXPECT_EQ(Read("prefs.json.damaged-2024-05-02-10-15-00-1"), "third damage, another day");
    // Three damaged starts in a row have left the last good copy as it was.
    EXPECT_EQ(Preferences::GetInt("Gold"), 1200);
}

TEST_F(PreferencesRecovery, WithoutALastGoodCopyTheStoreStartsEmpty) {
    // 5000000000 does not fit in 32 bits, so the file counts as damaged, and the copy to fall back
    // on cannot be read either. Both failures together still give one log line.
    Write("prefs.json", File(R"("Gold": {"int": 5000000000})"));
    Write("prefs.last-good.json", "damaged as well");
    engine::Log::Capture log;
    Preferences::Open(m_folder);
    EXPECT_FALSE(Preferences::HasKey("Gold"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("starting with no preferences"));
    EXPECT_TRUE(Exists("prefs.json.damaged-20240501-093000-1"));

    Preferences::Close();
    // Now the last good copy is missing instead of damaged, with the same result: an empty store.
    // The time is unchanged, so this damaged file gets counter 2.
    std::filesystem::remove(PathOf("prefs.last-good.json"));
    Write("prefs.json", "{");
    Preferences::Open(m_folder);
    EXPECT_FALSE(Preferences::HasKey("Gold"));
    EXPECT_TRUE(Exists("prefs.json.damaged-20240501-093000-2"));
}

TEST_F(PreferencesRecovery, WithoutAClockTheDamagedCopyIsNamedByItsCounter) {
    // Replaces the fixed time set by the fixture's constructor. With no time to put in the name,
    // the counter alone keeps the two copies apart.
    Preferences::SetTimestampSource(nullptr);
    Write("prefs.json", "{");
    Preferences::Open(m_folder);
    Preferences::Close();
    Write("prefs.json", "[");
    Preferences::Open(m_folder);
    EXPECT_EQ(Read("prefs.json.damaged-1"), "{");
    EXPECT_EQ(Read("prefs.json.damaged-2"), "[");
}

TEST_F(PreferencesRecovery, ASoundFileIsLoadedAndBecomesTheLastGoodCopy) {
    // Written by hand: other spacing, an integer where a float is kept, an extra member the store does not use.
    const std::string text = "\xEF\xBB\xBF" + std::string(R"({"entries":{"Volume":{"float":1},"Gold":{"int":7},
        "Name":{"string":"\u00e9"}},"version":1,"format":"scopeshot-prefs","note":"hand-edited"})");
    Write("prefs.json", text);
    engine::Log::Capture log;
    Preferences::Open(m_folder);
    EXPECT_TRUE(log.Lines().empty());
    // The file holds the integer 1 for this float, which is accepted, whereas a fraction for an
    // integer counts as damage.
    EXPECT_EQ(Preferences::GetFloat("Volume"), 1.0f);
    EXPECT_EQ(Preferences::GetInt("Gold"), 7);
    // The JSON escape for é comes back as its two UTF-8 bytes.
    EXPECT_EQ(Preferences::GetString("Name"), "\xC3\xA9");
    // Loading alone does not ask for a rewrite, so a file edited by hand keeps its spacing and its
    // extra member.
    EXPECT_FALSE(Preferences::IsDirty());
    // The mark takes up the first three bytes, so the copy is compared with the text from the
    // fourth byte on.
    EXPECT_EQ(Read("prefs.last-good.json"), text.substr(3)); // the byte-order mark is not part of the text
    EXPECT_EQ(Read("prefs.json"), text);                     // left as it was until something changes
}

TEST_F(PreferencesRecovery, AMissingFileIsAFreshStartEvenWithALastGoodCopy) {
    SaveGoodRun();
    std::filesystem::remove(PathOf("prefs.json")); // the player reset their preferences
    engine::Log::Capture log;
    Preferences::Open(m_folder);
    // A file that is not there is no damage: the last good copy is ignored, nothing is logged and
    // nothing waits to be written. Falling back here would bring back values that deleting the
    // file was meant to remove.
    EXPECT_FALSE(Preferences::HasKey("Gold"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(Preferences::IsDirty());
}

} // namespace
