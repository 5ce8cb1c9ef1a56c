// What callbacks may do to the queue while it drains: the list is read afresh after every call, so a cancel takes a
// later entry out of this very drain and a clear ends the drain.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/FrameworkFixture.h"
#include "framework/queue/MessageDispatcher.h"

namespace {

using fwtest::Call;
using fwtest::Names;

class MessageQueueDrain : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = fwtest::MakeRoot();
        queue = root->MessageQueue.Get();
        probe = fwtest::MakeProbe(calls);
    }
    ApplicationBehaviour* root = nullptr;
    CMessageQueue* queue = nullptr;
    fwtest::CallProbe* probe = nullptr;
    std::vector<Call> calls;
};

TEST_F(MessageQueueDrain, ACallbackThatCancelsAnEntryFurtherBackKeepsItFromRunning) {
    probe->during = [&](const std::string& name) {
        if (name == "A") MessageDispatcher::Cancel(probe->C(), nullptr, nullptr);
    };
    queue->ON(probe->A(), nullptr, nullptr, 0.0f, 1);
    queue->ON(probe->B(), nullptr, nullptr, 0.0f, 1);
    queue->ON(probe->C(), nullptr, nullptr, 0.0f, 1);
    Step(3);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"A@2", "B@2"}));
    EXPECT_TRUE(queue->Messages.empty());
}

TEST_F(MessageQueueDrain, ACallbackThatClearsEndsTheDrain) {
    probe->during = [&](const std::string& name) {
        if (name == "A") MessageDispatcher::Clear();
    };
    queue->ON(probe->A(), nullptr, nullptr, 0.0f, 0);
    queue->ON(probe->B(), nullptr, nullptr, 0.0f, 0);  // due in the same drain, right behind A
    queue->ON(probe->C(), nullptr, nullptr, 0.5f, 0);
    engine::Log::Capture log;
    Step(40);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"A@1"}));
    EXPECT_EQ(log.Count("Clear"), 1u);
    EXPECT_TRUE(queue->Messages.empty());
}

TEST_F(MessageQueueDrain, ACallbackThatCancelsItselfOrPostsDuringTheDrainSeesTheListAsItIsNow) {
    // A cancels its own second entry (already removed: the first one ran) and queues B with a frame to skip.
    probe->during = [&](const std::string& name) {
        if (name != "A") return;
        MessageDispatcher::Cancel(probe->A(), nullptr, nullptr);
        MessageDispatcher::Post(probe->B(), 0.0f, 1);
    };
    queue->ON(probe->A(), nullptr, nullptr, 0.0f, 0);
    queue->ON(probe->A(), nullptr, nullptr, 0.0f, 0);
    Step(2);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"A@1", "B@2"}));
}

} // namespace
