// The preference store: one type per key, exact round trips through the file, a write only when an entry changed,
// and a failed write that keeps the values in memory and the old file whole.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PreferencesTestFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Files.h"

using engine::Preferences;
using preferences_test::PreferencesTest;

namespace {

class PreferencesStore : public PreferencesTest {
protected:
    PreferencesStore() { Preferences::Open(m_folder); }
};

TEST_F(PreferencesStore, AKeyHoldsOneTypeAndAWriteReplacesIt) {
    EXPECT_FALSE(Preferences::HasKey("Gold"));
    EXPECT_EQ(Preferences::GetInt("Gold"), 0);
    EXPECT_EQ(Preferences::GetInt("Gold", 5), 5);

    Preferences::SetInt("Gold", 1200);
    EXPECT_TRUE(Preferences::HasKey("Gold"));
    EXPECT_EQ(Preferences::GetInt("Gold"), 1200);
    EXPECT_EQ(Preferences::GetFloat("Gold", 2.5f), 2.5f); // another type reads as the default
    EXPECT_EQ(Preferences::GetString("Gold", "none"), "none");

    Preferences::SetString("Gold", "lots");
    EXPECT_EQ(Preferences::GetInt("Gold", -1), -1);
    EXPECT_EQ(Preferences::GetString("Gold"), "lots");

    Preferences::SetFloat("Gold", 1.0f);
    EXPECT_EQ(Preferences::GetFloat("Gold"), 1.0f);
    EXPECT_EQ(Preferences::GetInt("Gold", -1), -1); // a float of 1 is not the integer 1
    EXPECT_EQ(Preferences::GetString("Gold", "x"), "x");

    Preferences::DeleteKey("Gold");
    EXPECT_FALSE(Preferences::HasKey("Gold"));
    EXPECT_EQ(Preferences::GetFloat("Gold", 3.0f), 3.0f);

    Preferences::SetInt("A", 1);
    Preferences::SetString("B", "b");
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("A"));
    EXPECT_FALSE(Preferences::HasKey("B"));
}

TEST_F(PreferencesStore, EveryValueComesBackExactlyFromTheFile) {
    struct FloatCase {
        const char* key;
        float value;
    };
    const std::vector<FloatCase> floats = {
        {"tenth", 0.1f},
        {"third", 1.0f / 3.0f},
        {"one", 1.0f},
        {"negativeZero", -0.0f},
        {"smallestDenormal", std::numeric_limits<float>::denorm_min()},
        {"smallestNormal", std::numeric_limits<float>::min()},
        {"largest", std::numeric_limits<float>::max()},
        {"lowest", std::numeric_limits<float>::lowest()},
        {"aboveTwoTo24", 16777218.0f},
        {"volume", 0.7f},
    };
    struct IntCase {
        const char* key;
        int value;
    };
    const std::vector<IntCase> ints = {
        {"zero", 0}, {"max", std::numeric_limits<int>::max()}, {"min", std::numeric_limits<int>::min()}, {"neg", -42}};
    struct TextCase {
        const char* key;
        std::string value;
    };
    const std::vector<TextCase> texts = {
        {"empty", ""},
        {"korean", "\xEC\xA0\x90\xEC\x88\x98"},
        {"quotes", "say \"hi\"\\ \n\t end"},
        {"", "the empty key"},
    };
    for (const auto& c : floats) Preferences::SetFloat(c.key, c.value);
    for (const auto& c : ints) Preferences::SetInt(c.key, c.value);
    for (const auto& c : texts) Preferences::SetString(c.key, c.value);
    ASSERT_TRUE(Preferences::Flush());

    Reopen();
    for (const auto& c : floats) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Preferences::GetFloat(c.key, NAN)), std::bit_cast<std::uint32_t>(c.value))
            << c.key;
        EXPECT_EQ(Preferences::GetInt(c.key, 99), 99) << c.key << " must stay a float";
    }
    for (const auto& c : ints) {
        EXPECT_EQ(Preferences::GetInt(c.key, 99), c.value) << c.key;
        EXPECT_EQ(Preferences::GetFloat(c.key, 9.5f), 9.5f) << c.key << " must stay an integer";
    }
    for (const auto& c : texts) EXPECT_EQ(Preferences::GetString(c.key, "?"), c.value) << c.key;
    EXPECT_FALSE(Preferences::IsDirty());
}

TEST_F(PreferencesStore, TheFileHasTheDocumentedFormWithShortFloats) {
    Preferences::SetInt("Gold", 1200);
    Preferences::SetFloat("Volume", 0.1f);
    Preferences::SetFloat("Whole", 2.0f);
    Preferences::SetString("Name", "Kim");
    ASSERT_TRUE(Preferences::Flush());

    const std::string text = Read("prefs.json");
    const nlohmann::json file = nlohmann::json::parse(text);
    EXPECT_EQ(file["format"], "scopeshot-prefs");
    EXPECT_EQ(file["version"], 1);
    EXPECT_EQ(file["entries"], nlohmann::json::parse(R"({"Gold": {"int": 1200}, "Name": {"string": "Kim"},
        "Volume": {"float": 0.1}, "Whole": {"float": 2.0}})"));
    // The shortest text that reads back as the float, not the float's full binary expansion; a whole float keeps
    // its decimal point so that it reads back as a float.
    EXPECT_NE(text.find("\"float\": 0.1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"float\": 2.0\n"), std::string::npos) << text;
    // The last good copy is taken from the file read at the start of a session, not at every flush.
    EXPECT_FALSE(Exists("prefs.last-good.json"));
    Reopen();
    EXPECT_EQ(Read("prefs.last-good.json"), text);
    // The text a flush writes, also without a folder: the document's own layout, and empty entries as "{}".
    EXPECT_EQ(Preferences::FileText(), text);
    EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump(2) + "\n");
    Preferences::DeleteAll();
    EXPECT_EQ(Preferences::FileText(), nlohmann::ordered_json::parse(Preferences::FileText()).dump(2) + "\n");
    EXPECT_NE(Preferences::FileText().find("\"entries\": {}"), std::string::npos);
}

TEST_F(PreferencesStore, TheFrameFlushWritesOnlyAfterAChange) {
    EXPECT_TRUE(Preferences::FlushIfChanged());
    EXPECT_FALSE(Exists("prefs.json")); // nothing changed: nothing written

    Preferences::SetInt("Stage", 3);
    EXPECT_EQ(Preferences::GetInt("Stage"), 3); // visible before any flush
    EXPECT_TRUE(Preferences::IsDirty());
    EXPECT_TRUE(Preferences::FlushIfChanged());
    EXPECT_FALSE(Preferences::IsDirty());
    ASSERT_TRUE(Exists("prefs.json"));

    // With the file gone, any write would bring it back: these must not write.
    std::filesystem::remove(PathOf("prefs.json"));
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Case> noChanges = {
        {"no call at all", [] {}},
        {"the same integer again", [] { Preferences::SetInt("Stage", 3); }},
        {"deleting a missing key", [] { Preferences::DeleteKey("Nothing"); }},
        {"reading", [] { (void)Preferences::GetInt("Stage"); }},
    };
    for (const Case& c : noChanges) {
        c.act();
        EXPECT_FALSE(Preferences::IsDirty()) << c.what;
        EXPECT_TRUE(Preferences::FlushIfChanged()) << c.what;
        EXPECT_FALSE(Exists("prefs.json")) << c.what;
        EXPECT_TRUE(Preferences::Flush()) << c.what;
        EXPECT_FALSE(Exists("prefs.json")) << c.what;
    }

    const std::vector<Case> changes = {
        {"another integer", [] { Preferences::SetInt("Stage", 4); }},
        {"the same number as a float", [] { Preferences::SetFloat("Stage", 4.0f); }},
        {"minus zero after zero", [this] {
             Preferences::SetFloat("Zero", 0.0f);
             Preferences::FlushIfChanged();
             std::filesystem::remove(PathOf("prefs.json"));
             Preferences::SetFloat("Zero", -0.0f);
         }},
        {"a deletion", [] { Preferences::DeleteKey("Stage"); }},
        {"deleting everything", [] { Preferences::DeleteAll(); }},
    };
    for (const Case& c : changes) {
        std::filesystem::remove(PathOf("prefs.json"));
        c.act();
        EXPECT_TRUE(Preferences::IsDirty()) << c.what;
        EXPECT_TRUE(Preferences::FlushIfChanged()) << c.what;
        EXPECT_TRUE(Exists("prefs.json")) << c.what;
    }
    std::filesystem::remove(PathOf("prefs.json"));
    Preferences::DeleteAll(); // already empty
    EXPECT_TRUE(Preferences::FlushIfChanged());
    EXPECT_FALSE(Exists("prefs.json"));
}

TEST_F(PreferencesStore, AWriteThatFailsMidwayLeavesTheOldFileWholeAndKeepsTheValues) {
    Preferences::SetInt("Gold", 100);
    ASSERT_TRUE(Preferences::Flush());
    Reopen();
    const std::string before = Read("prefs.json");

    Preferences::SetInt("Gold", 250);
    const std::string name = "a longer entry so that the write is cut well inside the text";
    Preferences::SetString("Name", name);
    engine::Log::Capture log;
    engine::platform::Files::FailNextWriteAfter(20);
    EXPECT_FALSE(Preferences::FlushIfChanged());

    EXPECT_EQ(Read("prefs.json"), before);
    EXPECT_EQ(Read("prefs.last-good.json"), before);
    EXPECT_EQ(List(), (std::vector<std::string>{"prefs.json", "prefs.last-good.json"})); // no debris
    EXPECT_EQ(Preferences::GetInt("Gold"), 250);
    EXPECT_TRUE(Preferences::IsDirty());
    EXPECT_EQ(log.Count("preferences not saved"), 1u);

    // The next flush point retries; the first success writes everything.
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_FALSE(Preferences::IsDirty());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Gold"), 250);
    EXPECT_EQ(Preferences::GetString("Name"), name);
}

TEST_F(PreferencesStore, AFailureIsLoggedOnceUntilAWriteSucceeds) {
    engine::Log::Capture log;
    Preferences::SetInt("Gold", 1);
    engine::platform::Files::FailNextWriteAfter(3);
    EXPECT_FALSE(Preferences::FlushIfChanged());
    // Without a new change the frame flush waits for the next change instead of retrying a failing disk each frame.
    EXPECT_FALSE(Preferences::FlushIfChanged());
    EXPECT_FALSE(Exists("prefs.json"));

    Preferences::SetInt("Gold", 2);
    engine::platform::Files::FailNextWriteAfter(3);
    EXPECT_FALSE(Preferences::FlushIfChanged());
    engine::platform::Files::FailNextWriteAfter(3);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(log.Count("preferences not saved"), 1u);

    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Preferences::GetInt("Gold"), 2);
    Preferences::FlushIfChanged(); // the frame ends: the next one may write again
    Preferences::SetInt("Gold", 3);
    engine::platform::Files::FailNextWriteAfter(3);
    EXPECT_FALSE(Preferences::FlushIfChanged());
    EXPECT_EQ(log.Count("preferences not saved"), 2u); // a new failure after a success is news again
}

TEST_F(PreferencesStore, FloatsWithoutAFileFormAreRefused) {
    Preferences::SetFloat("Volume", 0.5f);
    engine::Log::Capture log;
    Preferences::SetFloat("Volume", NAN);
    Preferences::SetFloat("Volume", INFINITY);
    Preferences::SetFloat("Other", -INFINITY);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.5f);
    EXPECT_FALSE(Preferences::HasKey("Other"));
    EXPECT_EQ(log.Count("cannot be stored"), 3u);
}

TEST_F(PreferencesStore, WithoutOpenValuesLiveInMemoryAndNothingIsWritten) {
    Preferences::Close();
    Preferences::SetInt("Gold", 5);
    EXPECT_EQ(Preferences::GetInt("Gold"), 5);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_FALSE(Preferences::FlushIfChanged());
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(Preferences::FilePath(), "");

    Preferences::Open(m_folder); // opening replaces what was in memory with the folder's file
    EXPECT_FALSE(Preferences::HasKey("Gold"));
    EXPECT_EQ(Preferences::FilePath(), PathOf("prefs.json"));
}

} // namespace
