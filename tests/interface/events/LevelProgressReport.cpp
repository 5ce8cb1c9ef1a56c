// The level-progress chain: the listener initialises the SDK and records its ready call; a report of start, complete
// or failure sends one level event for the analytics level number, other statuses send nothing; in the editor
// nothing goes out before the SDK is ready.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PublisherSdk.h"
#include "framework/flow/GameBehaviour.h"
#include "interface/events/AnalyticsBase.h"
#include "interface/events/KorrindEventListener.h"
#include "interface/events/LevelAnalytics.h"
#include "support/EngineTest.h"

namespace {

// Sends progress reports and reads back what was written, one event per line, in `events.jsonl`.
// The fixture points the data folder at a temporary directory, so each test starts without events
// and counts only its own. `MakeListener` makes the SDK ready; after that, `AnalyticsBase::Report`
// or `LevelAnalytics::Send` adds lines that `Events` reads. The SDK state, the editor flag, the
// data folder and the stage index are global, so they are reset around each test.
class LevelProgressReport : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousFolder = engine::platform::Paths::DataFolder();
        engine::platform::Paths::SetDataFolder(dir.Str());
        engine::platform::PublisherSdk::Reset();
        GameBehaviour::stageIndex = 11;
    }
    void TearDown() override {
        // One test switches the editor flag on. Resetting it here also covers a test that stops
        // early at a failed assertion.
        engine::platform::Application::SetEditorForTests(false);
        engine::platform::PublisherSdk::Reset();
        // The old folder is put back while `dir` still exists, since members are destroyed only
        // after `TearDown`.
        engine::platform::Paths::SetDataFolder(previousFolder);
        GameBehaviour::stageIndex = -1;
        EngineTest::TearDown();
    }
    std::vector<std::string> Events() const {
        // The file is opened anew on each call, so the result includes events written since the
        // last one. If there is no file yet, reading fails at once and the list is empty.
        std::ifstream in(dir.Path() / "events.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static KorrindEventListener* MakeListener() {
        return engine::GameObject::Create("Analytics")->AddComponent<KorrindEventListener>();
    }

    testsupport::TempDir dir;
    std::string previousFolder;
};

TEST_F(LevelProgressReport, TheListenerConnectsOnceTheSdkIsReady) {
    EXPECT_FALSE(KorrindEventListener::IsConnect());
    KorrindEventListener* listener = MakeListener();
    // No step comes before these checks: adding the listener alone has to initialise the SDK and
    // record the ready call.
    EXPECT_TRUE(engine::platform::PublisherSdk::IsReady());
    EXPECT_TRUE(listener->bReady);
    EXPECT_TRUE(KorrindEventListener::IsConnect());
    engine::Destroy(listener->GameObject());
    // The destroyed listener is gone only after a frame.
    Step();
    EXPECT_FALSE(KorrindEventListener::Is());
    EXPECT_FALSE(KorrindEventListener::IsConnect()) << "a gone listener does not count, ready or not";
}

TEST_F(LevelProgressReport, EachStatusSendsItsEvent) {
    MakeListener();
    // The expected number comes from the game's own conversion of the stage index and is not
    // written out here, so the test does not depend on how stages map to levels.
    const int level = GameBehaviour::GetAnalyLevelNumber(false);
    struct Case {
        ProgressStatus status;
        std::string event;
    };
    // An empty `event` marks a status that must not send anything.
    const std::vector<Case> cases = {
        {ProgressStatus::START, "level_started"}, {ProgressStatus::COMPLETE, "level_completed"},
        {ProgressStatus::FAILED, "level_failed"}, {ProgressStatus::NOTHING, ""}, {ProgressStatus::END, ""},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The result is true even for the statuses that send nothing, so it does not prove that an
        // event went out. The line count below does.
        EXPECT_TRUE(AnalyticsBase::Report(c.status));
        const std::vector<std::string> events = Events();
        if (c.event.empty()) {
            EXPECT_EQ(events.size(), sent) << "nothing sent";
            continue;
        }
        // `sent` goes up only for statuses with an event, so each of them has to add exactly one
        // line.
        ASSERT_EQ(events.size(), ++sent);
        EXPECT_NE(events.back().find("\"event\":\"" + c.event + "\""), std::string::npos) << events.back();
        EXPECT_NE(events.back().find("\"level\":" + std::to_string(level)), std::string::npos) << events.back();
    }
    EXPECT_TRUE(AnalyticsBase::ReportComplete());
    EXPECT_EQ(Events().size(), sent + 1);
}

TEST_F(LevelProgressReport, TheEditorWaitsForTheSdkButADeviceDoesNot) {
    engine::platform::Application::SetEditorForTests(true);
    // In the editor, without a listener, the SDK is not ready: the send is refused and no line is
    // written.
    EXPECT_FALSE(LevelAnalytics::Send(ProgressStatus::START, "Stage 12"));
    EXPECT_TRUE(Events().empty());
    MakeListener();
    EXPECT_TRUE(LevelAnalytics::Send(ProgressStatus::START, "Stage 12"));
    EXPECT_EQ(Events().size(), 1u);

    engine::platform::Application::SetEditorForTests(false);
    engine::platform::PublisherSdk::Reset();
    // The listener made above still exists, so its static pointer is cleared by hand to get the
    // state of a device with neither a ready SDK nor a listener.
    KorrindEventListener::instance = nullptr;
    // The same state that blocked the send in the editor lets it through here, and the empty stage
    // name does not stop it.
    EXPECT_TRUE(LevelAnalytics::Send(ProgressStatus::FAILED, ""));
    EXPECT_EQ(Events().size(), 2u) << "sent before the SDK is ready (deliberate)";
}

} // namespace
