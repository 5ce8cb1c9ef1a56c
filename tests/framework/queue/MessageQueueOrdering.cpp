// When queued callbacks run: the delay counts down in the queue's late step, frames are skipped once the delay has run
// out, and the two exchange sorts (delay, then frames) decide the running order, unstable and with unsorted
// immediate entries exactly as the game's timing was tuned.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/FrameworkFixture.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/queue/tagCallback.h"

namespace {

using fwtest::Call;
using fwtest::At;
using fwtest::Names;

class MessageQueueOrdering : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = fwtest::MakeRoot();
        probe = fwtest::MakeProbe(calls);
        queue = root->MessageQueue.Get();
        ASSERT_NE(queue, nullptr);
    }
    // Posting between frames counts as posting in the next frame's per-frame step: that frame is offset 0.
    int FirstFrame() const { return engine::Time::FrameCount() + 1; }

    ApplicationBehaviour* root = nullptr;
    CMessageQueue* queue = nullptr;
    fwtest::CallProbe* probe = nullptr;
    std::vector<Call> calls;
};

TEST_F(MessageQueueOrdering, DelayAndFramesDecideTheLateStepThatRunsAnEntry) {
    struct Case {
        float delay;
        int frames;
        int runsAtOffset;  // frames after the frame it was posted in (0: that frame's own late step)
        const char* why;
    };
    const Case cases[] = {
        {0.0f, 0, 0, "nothing to wait for: the same frame's late step"},
        {-1.0f, 0, 0, "a negative delay counts as run out"},
        {0.0f, 1, 1, "one frame: the next frame's late step"},
        {0.0f, 3, 3, "n frames: n frames later"},
        {0.09f, 0, 6, "5.4 frames of delay: due after the 6th count-down, runs one late step later"},
        {0.09f, 1, 6, "one frame adds nothing to a delayed entry: skipping starts as the delay runs out"},
        {0.09f, 2, 7, "two frames add one"},
        {0.49f, 0, 30, "29.4 frames of delay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        calls.clear();
        queue->Messages.clear();
        const int first = FirstFrame();
        queue->ON(probe->A(), nullptr, nullptr, c.delay, c.frames);
        Step(c.runsAtOffset);
        EXPECT_TRUE(calls.empty()) << "ran early at frame " << (calls.empty() ? 0 : calls[0].frame);
        Step();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].frame, first + c.runsAtOffset);
        EXPECT_TRUE(queue->Messages.empty());
    }
}

TEST_F(MessageQueueOrdering, AnImmediateEntryWaitsBehindAPendingOneAndRunsRightAfterIt) {
    const int first = FirstFrame();
    queue->ON(probe->A(), nullptr, nullptr, 0.49f, 0);
    queue->ON(probe->B(), nullptr, nullptr, 0.0f, 0);  // appended unsorted, behind A
    Step(31);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{At("A", first + 30), At("B", first + 30)}));
}

TEST_F(MessageQueueOrdering, ALaterDelayedPostSortsTheWaitingImmediateEntryToTheFront) {
    const int first = FirstFrame();
    queue->ON(probe->A(), nullptr, nullptr, 0.49f, 0);
    queue->ON(probe->B(), nullptr, nullptr, 0.0f, 0);
    queue->ON(probe->C(), nullptr, nullptr, 0.09f, 0);  // sorting by delay puts B (0) first
    Step(31);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{At("B", first), At("C", first + 6),
                                                      At("A", first + 30)}));
}

TEST_F(MessageQueueOrdering, TheFrameSortIsNotStableSoEqualEntriesCanSwap) {
    // A and B skip two frames, C one: sorting C to the front exchanges it with A, which lands behind B.
    const int first = FirstFrame();
    queue->ON(probe->A(), nullptr, nullptr, 0.0f, 2);
    queue->ON(probe->B(), nullptr, nullptr, 0.0f, 2);
    queue->ON(probe->C(), nullptr, nullptr, 0.0f, 1);
    ASSERT_EQ(queue->Messages.size(), 3u);
    EXPECT_EQ(queue->Messages[0]->skip, 1);
    Step(3);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{At("C", first + 1), At("B", first + 2),
                                                      At("A", first + 2)}));
}

TEST_F(MessageQueueOrdering, EqualKeysAreNeverExchanged) {
    // Equal delays and frames keep posting order: only strictly smaller keys move forward.
    queue->ON(probe->A(), nullptr, nullptr, 0.09f, 1);
    queue->ON(probe->B(), nullptr, nullptr, 0.09f, 1);
    queue->ON(probe->C(), nullptr, nullptr, 0.09f, 1);
    Step(7);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name + calls[1].name + calls[2].name, "ABC");
}

TEST_F(MessageQueueOrdering, ScaledDelaysFollowTheTimeScaleAndUnscaledOnesDoNot) {
    engine::Time::SetTimeScale(0.5f);
    const int first = FirstFrame();
    queue->ON(probe->A(), nullptr, nullptr, 0.04f, 0);  // 1/120 s per frame: 4.8 frames
    tagCallback unscaled(probe->B(), nullptr, nullptr);
    auto entry = MessageDispatcher::PostUnscaled(&unscaled, 0.04f, 0);  // 1/60 s per frame: 2.4 frames
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->unscaledDeltaTime);
    Step(6);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{At("B", first + 3), At("A", first + 5)}));
}

TEST_F(MessageQueueOrdering, UnscaledEntriesResortOnlyWhileTheTimeScaleIsNotOne) {
    // B (nothing to wait for) sits unsorted behind the unscaled A. Only a re-sort can move it to the front, and A's
    // count-down asks for one only while the time scale is not exactly 1.
    struct Case {
        float scale;
        std::vector<int> offsets;  // A, B or B, A
        std::string order;
    };
    const Case cases[] = {{1.0f, {6, 6}, "AB"}, {0.25f, {1, 6}, "BA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        calls.clear();
        queue->Messages.clear();
        engine::Time::SetTimeScale(c.scale);
        const int first = FirstFrame();
        tagCallback unscaled(probe->A(), nullptr, nullptr);
        MessageDispatcher::PostUnscaled(&unscaled, 0.09f, 0);
        queue->ON(probe->B(), nullptr, nullptr, 0.0f, 0);
        Step(7);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].name + calls[1].name, c.order);
        EXPECT_EQ(calls[0].frame, first + c.offsets[0]);
        EXPECT_EQ(calls[1].frame, first + c.offsets[1]);
    }
}

TEST_F(MessageQueueOrdering, UnscaledDelaysCountAtMostAThirtiethOfASecondPerFrame) {
    engine::Engine::SetHeadlessFrameTimeForTests(0.1);
    const int first = FirstFrame();
    tagCallback unscaled(probe->A(), nullptr, nullptr);
    MessageDispatcher::PostUnscaled(&unscaled, 0.09f, 0);  // 2.7 capped frames, not 0.9 real ones
    Step(4);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{At("A", first + 3)}));
}

TEST_F(MessageQueueOrdering, AnEntryPostedFromTheDrainRunsInTheSameDrainWhenDue) {
    const int first = FirstFrame();
    probe->during = [&](const std::string& name) {
        if (name == "A") queue->ON(probe->B(), nullptr, nullptr, 0.0f, 0);
        if (name == "B") queue->ON(probe->C(), nullptr, nullptr, 0.0f, 1);
    };
    queue->ON(probe->A(), nullptr, nullptr, 0.0f, 0);
    Step(2);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{At("A", first), At("B", first),
                                                      At("C", first + 1)}));
}

TEST_F(MessageQueueOrdering, ACallbackMayPostItselfAgainBecauseRunningRemovesItFirst) {
    const int first = FirstFrame();
    int runs = 0;
    probe->during = [&](const std::string&) {
        if (++runs < 3) queue->Skip(probe->A(), 0.0f);
    };
    queue->Skip(probe->A(), 0.0f);
    Step(4);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{At("A", first + 1), At("A", first + 2),
                                                      At("A", first + 3)}));
    EXPECT_TRUE(queue->Messages.empty());
}

TEST_F(MessageQueueOrdering, ExchangeSortsLeaveTheListInTheDocumentedOrder) {
    struct Entry {
        float delay;
        int skip;
    };
    struct Case {
        std::vector<Entry> in;
        std::vector<int> out;  // indices of `in`
    };
    const Case cases[] = {
        {{{0.3f, 0}, {0.1f, 0}, {0.2f, 0}}, {1, 2, 0}},
        {{{0.1f, 2}, {0.2f, 2}, {0.3f, 1}}, {2, 1, 0}},  // equal frames come out in an order the delay pass shaped
        {{{0.2f, 0}, {0.2f, 0}, {0.1f, 0}}, {2, 1, 0}},  // not stable: the two 0.2 entries swap
        {{{0.0f, 0}, {-0.5f, 0}, {0.0f, 0}}, {1, 0, 2}},
    };
    for (const Case& c : cases) {
        queue->Messages.clear();
        std::vector<std::shared_ptr<tagMessageQueue>> made;
        for (const Entry& e : c.in) {
            auto m = std::make_shared<tagMessageQueue>();
            m->delay = e.delay;
            m->skip = e.skip;
            made.push_back(m);
            queue->Messages.push_back(m);
        }
        queue->SortByDelay();
        queue->SortBySkip();
        ASSERT_EQ(queue->Messages.size(), c.out.size());
        for (std::size_t i = 0; i < c.out.size(); ++i)
            EXPECT_EQ(queue->Messages[i], made[static_cast<std::size_t>(c.out[i])]) << "position " << i;
    }
}

TEST_F(MessageQueueOrdering, AnEntryWithoutCallbackIsDroppedSilentlyWhenDue) {
    queue->ON(nullptr, nullptr, 0.0f, engine::Callback(), 1);
    ASSERT_EQ(queue->Messages.size(), 1u);
    Step(2);
    EXPECT_TRUE(queue->Messages.empty());
}

} // namespace
