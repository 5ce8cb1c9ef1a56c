// The publisher stand-in: ready at once, level events appended to events.jsonl one JSON line each.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlatformTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/PublisherSdk.h"

using engine::Log;
using engine::Time;
using engine::platform::Files;
using engine::platform::PublisherSdk;

namespace {

class PublisherEvents : public platform_test::DataFolderTest {
protected:
    void SetUp() override {
        // The base goes first, so that the data folder already points at the temporary one when
        // the publisher is reset; TearDown runs the other way round.
        DataFolderTest::SetUp();
        PublisherSdk::Reset();
        Time::ResetForRun();
    }
    void TearDown() override {
        PublisherSdk::Reset();
        Time::ResetForRun();
        DataFolderTest::TearDown();
    }

    // Advances the clock without running an engine loop. m_frames carries on between calls, so the
    // time passed in keeps rising by a sixtieth of a second.
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++m_frames;
            Time::BeginFrame(1.0 / 60.0, m_frames / 60.0);
        }
    }

    // A missing file gives no lines. getline drops the line ends, so a missing final newline would
    // not show here.
    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        std::istringstream text(Files::ReadAllText(DataFile("events.jsonl")).value_or(""));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }

    int m_frames = 0;
};

TEST_F(PublisherEvents, ReadyBeforeInitializeReturns) {
    EXPECT_FALSE(PublisherSdk::IsReady());
    bool called = false;
    bool readyInsideCallback = false;
    // The callback captures locals by reference, which holds because it is expected to run before
    // Initialize returns.
    PublisherSdk::Initialize([&] {
        called = true;
        readyInsideCallback = PublisherSdk::IsReady();
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(readyInsideCallback);
    EXPECT_TRUE(PublisherSdk::IsReady());
    PublisherSdk::Initialize(nullptr); // an empty callback is allowed
    EXPECT_TRUE(PublisherSdk::IsReady());
}

TEST_F(PublisherEvents, LevelEventsBecomeOneJsonLineEachWithTheirFrame) {
    PublisherSdk::Initialize(nullptr);
    StepFrames(1);
    PublisherSdk::LevelStarted(1);
    StepFrames(2);
    PublisherSdk::LevelCompleted(1);
    PublisherSdk::LevelStarted(2);
    StepFrames(40);
    PublisherSdk::LevelFailed(2);

    // Frames add up across the calls: 1, then 1 + 2 = 3 for two events in the same frame, then 3 +
    // 40 = 43.
    const std::vector<std::string> expected = {
        R"({"event":"level_started","level":1,"frame":1})",
        R"({"event":"level_completed","level":1,"frame":3})",
        R"({"event":"level_started","level":2,"frame":3})",
        R"({"event":"level_failed","level":2,"frame":43})",
    };
    EXPECT_EQ(EventLines(), expected);
    const std::string text = *Files::ReadAllText(DataFile("events.jsonl"));
    EXPECT_EQ(text.back(), '\n');
    for (const std::string& line : EventLines()) {
        // With exceptions turned off, bad JSON gives a discarded value, which fails the is_object
        // check instead of throwing.
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(record.is_object()) << line;
        EXPECT_EQ(record.size(), 3u);
    }
}

TEST_F(PublisherEvents, EventsAppendToWhatIsAlreadyThere) {
    WriteDataFile("events.jsonl", "{\"event\":\"level_started\",\"level\":7,\"frame\":9}\n");
    StepFrames(5);
    // No Initialize call comes before this: events are recorded without it.
    PublisherSdk::LevelCompleted(7);
    ASSERT_EQ(EventLines().size(), 2u);
    EXPECT_EQ(EventLines()[1], R"({"event":"level_completed","level":7,"frame":5})");
}

TEST_F(PublisherEvents, AnUnwritableEventFileIsReportedOnce) {
    std::filesystem::create_directory(DataFile("events.jsonl")); // a folder where the file should be
    Log::Capture log;
    PublisherSdk::LevelStarted(1);
    PublisherSdk::LevelStarted(2);
    PublisherSdk::LevelFailed(2);
    EXPECT_EQ(log.Count("events.jsonl"), 1u);
}

} // namespace
