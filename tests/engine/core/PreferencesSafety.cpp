// The preference store against what a player's disk can hold: a file the game may not read, debris of killed writes,
// a huge entry list, a process killed in the middle of a write, and the limit of one durable write a frame.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "PreferencesTestFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Files.h"

using engine::Preferences;
using engine::platform::Files;
using preferences_test::PreferencesTest;

namespace {

class PreferencesSafety : public PreferencesTest {
protected:
    PreferencesSafety() { Preferences::SetTimestampSource([] { return std::string("20240501-093000"); }); }
    ~PreferencesSafety() override { Files::SimulateUnreadable("", false); }

    /// Two runs: one that saved `gold` and the start of the next, which keeps that file as the last good copy.
    void SaveGoodRun(int gold) {
        Preferences::Open(m_folder);
        Preferences::SetInt("Gold", gold);
        ASSERT_TRUE(Preferences::Flush());
        Reopen();
        Preferences::Close();
    }
};

TEST_F(PreferencesSafety, AFileThatCannotBeReadIsMovedAsideNotWrittenOver) {
    SaveGoodRun(100);
    // The newer progress is in a file the game may not read (left by a run under another user).
    const std::string unreadable = R"({"format": "scopeshot-prefs", "version": 1, "entries": {"Gold": {"int": 900}}})";
    Write("prefs.json", unreadable);
    Files::SimulateUnreadable(PathOf("prefs.json"), false);

    engine::Log::Capture log;
    Preferences::Open(m_folder);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("could not be read"));
    EXPECT_TRUE(log.Contains("kept as prefs.json.damaged-20240501-093000-1"));
    EXPECT_TRUE(log.Contains("using the last good copy"));
    EXPECT_EQ(Preferences::GetInt("Gold"), 100);

    Preferences::SetInt("Gold", 150);
    EXPECT_TRUE(Preferences::FlushIfChanged());
    EXPECT_EQ(Read("prefs.json.damaged-20240501-093000-1"), unreadable);
    Files::SimulateUnreadable("", false);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Gold"), 150);
}

TEST_F(PreferencesSafety, AFileThatCannotBeReadNorMovedStaysInPlaceForTheWholeRun) {
    SaveGoodRun(100);
    const std::string unreadable = R"({"format": "scopeshot-prefs", "version": 1, "entries": {"Gold": {"int": 900}}})";
    Write("prefs.json", unreadable);
    Files::SimulateUnreadable(PathOf("prefs.json"), true);

    engine::Log::Capture log;
    Preferences::Open(m_folder);
    EXPECT_EQ(Preferences::GetInt("Gold"), 100);
    Preferences::SetInt("Gold", 150);
    EXPECT_FALSE(Preferences::FlushIfChanged());
    Preferences::Save();
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_TRUE(Preferences::IsDirty());
    // One line for the whole run, and the file is exactly as it was, with no debris beside it.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("not written over"));
    EXPECT_EQ(Read("prefs.json"), unreadable);
    EXPECT_EQ(List(), (std::vector<std::string>{"prefs.json", "prefs.last-good.json"}));

    // Once the file can be read again, its progress is there.
    Files::SimulateUnreadable("", false);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Gold"), 900);
}

TEST_F(PreferencesSafety, TemporaryFilesOfKilledWritesAreRemovedAtStart) {
    // A process number that is certainly free: a child that has ended and been reaped.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child);
    const std::string self = std::to_string(getpid());
    const std::string live = std::to_string(getppid()); // a process that runs for the whole test

    const std::vector<std::string> stale = {".prefs.json.tmp-" + dead + "-0", ".prefs.json.tmp-" + dead + "-17",
                                            ".prefs.last-good.json.tmp-" + dead + "-2",
                                            ".prefs.json.tmp-" + self + "-4"};
    const std::vector<std::string> kept = {
        ".prefs.json.tmp-" + live + "-1",  // another game on the same folder, writing right now
        ".prefs.json.tmp-x-1",              // not a name the store makes
        ".prefs.json.tmp-" + dead + "-",    // nor this
        ".events.jsonl.tmp-" + dead + "-0", // another file's debris is not the store's to judge
        "prefs.json",
    };
    for (const auto& name : stale) Write(name, "{\"half\": ");
    for (const auto& name : kept) Write(name, R"({"format": "scopeshot-prefs", "version": 1, "entries": {}})");

    Preferences::Open(m_folder);
    std::vector<std::string> expected = kept;
    expected.push_back("prefs.last-good.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(List(), expected);
}

TEST_F(PreferencesSafety, AHugeEntryListRoundTrips) {
    // Far more entries than a game stores; writing was once quadratic in them and never finished at this size.
    constexpr int kEntries = 300000;
    Preferences::Open(m_folder);
    for (int i = 0; i < kEntries; ++i) {
        const std::string key = "key" + std::to_string(i);
        if (i % 3 == 0) Preferences::SetInt(key, i);
        else if (i % 3 == 1) Preferences::SetFloat(key, static_cast<float>(i) / 7.0f);
        else Preferences::SetString(key, "text " + std::to_string(i));
    }
    ASSERT_TRUE(Preferences::Flush());
    Reopen();
    for (int i = 0; i < kEntries; i += 997) {
        const std::string key = "key" + std::to_string(i);
        if (i % 3 == 0) EXPECT_EQ(Preferences::GetInt(key), i);
        else if (i % 3 == 1) EXPECT_EQ(Preferences::GetFloat(key), static_cast<float>(i) / 7.0f);
        else EXPECT_EQ(Preferences::GetString(key), "text " + std::to_string(i));
    }
    EXPECT_TRUE(Preferences::HasKey("key" + std::to_string(kEntries - 1)));
    EXPECT_FALSE(Preferences::IsDirty());
}

TEST_F(PreferencesSafety, AFrameMakesAtMostOneDurableWrite) {
    Preferences::Open(m_folder);
    // A write shows as the file coming back after it was removed.
    auto wrote = [this] {
        const bool there = Exists("prefs.json");
        std::filesystem::remove(PathOf("prefs.json"));
        return there;
    };

    Preferences::SetInt("Gold", 1);
    Preferences::Save();
    EXPECT_TRUE(wrote());
    Preferences::SetInt("Gold", 2);
    Preferences::Save();                          // the frame has written: no second write
    EXPECT_FALSE(Preferences::FlushIfChanged());  // nor at its end: the file is one change behind
    EXPECT_FALSE(wrote());
    EXPECT_TRUE(Preferences::IsDirty());
    EXPECT_TRUE(Preferences::FlushIfChanged());   // the next frame's end takes the change
    EXPECT_TRUE(wrote());
    EXPECT_FALSE(Preferences::IsDirty());

    EXPECT_TRUE(Preferences::FlushIfChanged());   // a frame that changed nothing writes nothing
    Preferences::Save();
    EXPECT_FALSE(wrote());

    // Pause and quit always write what is pending, and count as the frame's write.
    Preferences::SetInt("Gold", 3);
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_TRUE(wrote());
    Preferences::SetInt("Gold", 4);
    Preferences::FlushIfChanged();
    EXPECT_FALSE(wrote());
    Preferences::FlushIfChanged();
    EXPECT_TRUE(wrote());
    Preferences::SetInt("Gold", 5);
    EXPECT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Gold"), 5);
}

TEST_F(PreferencesSafety, AKillAtAnyMomentLeavesAReadableFileWithEveryFlushedValue) {
    // The child counts up, flushing as a frame does and telling the parent after each flush; the parent kills it
    // after a different number of flushes each round, so the kill lands at a different point of a write.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            Preferences::Open(m_folder);
            for (int n = Preferences::GetInt("Count") + 1;; ++n) {
                Preferences::SetInt("Count", n);
                Preferences::SetString("Pad" + std::to_string(n % 50), std::string(static_cast<size_t>(n % 4000), 'x'));
                if (!Preferences::FlushIfChanged()) _exit(3);
                if (write(report[1], &n, sizeof n) != sizeof n) _exit(4);
            }
        }
        close(report[1]);
        int flushed = 0;
        for (int i = 0; i < 1 + round * 2; ++i) ASSERT_EQ(read(report[0], &flushed, sizeof flushed), sizeof flushed);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << WEXITSTATUS(status);

        engine::Log::Capture log;
        Preferences::Open(m_folder);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        EXPECT_GE(Preferences::GetInt("Count"), flushed);
        Preferences::Close();
    }
    // Whatever temporary file the last kill left, the next start removed it.
    for (const auto& name : List()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

TEST_F(PreferencesSafety, ATextBufferRoundTripsWithoutAFolder) {
    Preferences::SetInt("Gold", 7);
    Preferences::SetFloat("Volume", 0.25f);
    Preferences::SetString("Name", "\xEC\xA0\x90");
    const std::string text = Preferences::FileText();
    Preferences::DeleteAll();

    std::string reason;
    ASSERT_TRUE(Preferences::LoadFromText("\xEF\xBB\xBF" + text, reason)) << reason;
    EXPECT_EQ(Preferences::GetInt("Gold"), 7);
    EXPECT_EQ(Preferences::FileText(), text);

    EXPECT_FALSE(Preferences::LoadFromText(R"({"format": "scopeshot-prefs", "version": 1, "entries": {"A": {"float": 1e400}}})",
                                           reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(Preferences::GetInt("Gold"), 7); // a refused text changes nothing
}

} // namespace
