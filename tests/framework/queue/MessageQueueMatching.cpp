// Finding and cancelling queued calls: callbacks match by target and method, arguments by identity (a given w or l
// must be the very box queued; none given matches any), and the dispatcher refuses everything before the root exists.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/FrameworkFixture.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/queue/tagCallback.h"

namespace {

using fwtest::Call;

// Two fixtures split the cases: this one makes a root first and reaches its queue both directly
// and through the static dispatcher, the other starts without a root. Probes write each run into
// the shared calls vector, so a test queues entries, steps frames where they should run, and then
// reads calls or the queue's Messages. Entries that are meant to be searched get a delay of one
// second and those tests take no step, so nothing drains while they look.
class MessageQueueMatching : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = fwtest::MakeRoot();
        // The queue is fetched from the root, so the root has to be made before this line.
        queue = root->MessageQueue.Get();
        probe = fwtest::MakeProbe(calls, "First");
        // A second target with the same methods: its A differs from the first probe's A by the
        // object alone.
        other = fwtest::MakeProbe(calls, "Second");
    }
    ApplicationBehaviour* root = nullptr;
    CMessageQueue* queue = nullptr;
    fwtest::CallProbe* probe = nullptr;
    fwtest::CallProbe* other = nullptr;
    std::vector<Call> calls;
};

// These two have the same signature and do nothing, as they are compared and not run; which
// function a callback holds is the sole difference.
void StaticHandler(engine::BoxPtr, engine::BoxPtr) {}
void OtherStaticHandler(engine::BoxPtr, engine::BoxPtr) {}

TEST_F(MessageQueueMatching, IsAndCancelMatchCallbackByTargetAndMethodAndArgumentsByIdentity) {
    const engine::BoxPtr w1 = engine::Box::Of(5);
    const engine::BoxPtr w2 = engine::Box::Of(5);  // equal value, another box
    const engine::BoxPtr l1 = engine::Box::Of(true);
    struct Case {
        const char* what;
        engine::Callback callback;
        engine::BoxPtr w;
        engine::BoxPtr l;
        bool matches;
    };
    // The queued entry holds w1 and l1. A null argument is left out of the comparison, so l1 alone
    // matches, while w1 passed as l fails because each argument is compared with its own slot.
    const Case cases[] = {
        {"same method, same target, no arguments given", probe->A(), nullptr, nullptr, true},
        {"the queued w", probe->A(), w1, nullptr, true},
        {"the queued w and l", probe->A(), w1, l1, true},
        {"only l given", probe->A(), nullptr, l1, true},
        {"an equal value in another box", probe->A(), w2, nullptr, false},
        {"the w box as l", probe->A(), nullptr, w1, false},
        {"another method of the same target", probe->B(), nullptr, nullptr, false},
        {"the same method of another target", other->A(), nullptr, nullptr, false},
        {"a static function", engine::Callback::Static<&StaticHandler>(), nullptr, nullptr, false},
        {"a missing callback", engine::Callback(), nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that does not match leaves its entry behind; without this clear the next case
        // would find two entries and its emptiness check would fail.
        queue->Messages.clear();
        queue->ON(probe->A(), w1, l1, 1.0f, 0);
        EXPECT_EQ(queue->Is(c.callback, c.w, c.l), c.matches);
        EXPECT_EQ(MessageDispatcher::Is(c.callback, c.w, c.l), c.matches);
        queue->Cancel(c.callback, c.w, c.l);
        // Ties Cancel to the same rule as Is: the entry is gone exactly when the lookup found it.
        EXPECT_EQ(queue->Messages.empty(), c.matches);
    }
}

TEST_F(MessageQueueMatching, CancelWithoutArgumentsRemovesEveryEntryOfTheCallback) {
    const engine::BoxPtr w1 = engine::Box::Of(1);
    const engine::BoxPtr w2 = engine::Box::Of(2);
    queue->ON(probe->A(), w1, nullptr, 1.0f, 0);
    queue->ON(probe->A(), w2, nullptr, 1.0f, 0);
    queue->ON(probe->B(), w1, nullptr, 1.0f, 0);

    // Both the callback and w have to match: A with w2 and B with w1 each fail on one of them, so
    // two of the three entries remain.
    queue->Cancel(probe->A(), w1, nullptr);
    ASSERT_EQ(queue->Messages.size(), 2u);
    EXPECT_TRUE(queue->Is(probe->A(), nullptr, nullptr));
    EXPECT_FALSE(queue->Is(probe->A(), w1, nullptr));

    // With no arguments given, A's entry goes whatever box it carries, here w2; B's entry stays.
    MessageDispatcher::Cancel(probe->A(), nullptr, nullptr);
    ASSERT_EQ(queue->Messages.size(), 1u);
    EXPECT_FALSE(queue->Is(probe->A(), nullptr, nullptr));
    EXPECT_TRUE(queue->Is(probe->B(), w1, nullptr));
}

TEST_F(MessageQueueMatching, StaticCallbacksMatchByFunction) {
    queue->ON(engine::Callback::Static<&StaticHandler>(), nullptr, nullptr, 1.0f, 0);
    // This callback is built separately from the queued one, so the match rests on the function it
    // names and not on a shared callback object.
    EXPECT_TRUE(queue->Is(engine::Callback::Static<&StaticHandler>(), nullptr, nullptr));
    EXPECT_FALSE(queue->Is(engine::Callback::Static<&OtherStaticHandler>(), nullptr, nullptr));
}

TEST_F(MessageQueueMatching, IsOfArgumentsAloneMatchesBothExactlyWithNoneMatchingOnlyNone) {
    const engine::BoxPtr w = engine::Box::Of(std::string("w"));
    const engine::BoxPtr l = engine::Box::Of(std::string("l"));
    queue->ON(probe->A(), w, nullptr, 1.0f, 0);
    // Unlike the form with a callback, null is no wildcard here. The entry holds w and no l, so
    // asking for w and l fails, and so does asking for neither.
    EXPECT_TRUE(queue->Is(w, nullptr));
    EXPECT_FALSE(queue->Is(w, l));
    EXPECT_FALSE(queue->Is(nullptr, nullptr));
    // An entry with both arguments missing is what the null pair needs in order to match.
    queue->ON(probe->B(), nullptr, nullptr, 1.0f, 0);
    EXPECT_TRUE(queue->Is(nullptr, nullptr));
}

TEST_F(MessageQueueMatching, TheQueueKeepsEntriesOfDestroyedTargetsAndRunsThem) {
    // Deliberate: the start-up loader's handler runs after its object is gone, so nothing drops such entries.
    const engine::Callback pending = probe->A();
    // The reference turns false once its object is destroyed, which lets the test prove that the
    // target is gone before the callback runs.
    const engine::Ref<fwtest::CallProbe> held = probe;
    // One frame to skip gives the destruction time to take effect: the first step ends with the
    // target gone and the entry still waiting, the second runs it.
    queue->ON(pending, nullptr, nullptr, 0.0f, 1);
    engine::Destroy(probe->GameObject());
    Step();
    ASSERT_FALSE(held);
    EXPECT_TRUE(queue->Is(pending, nullptr, nullptr));
    Step();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "A");
}

TEST_F(MessageQueueMatching, OperationsWithAMissingCallbackDoNothing) {
    // A null result tells the caller that no entry was made, so the result has to be checked
    // before its fields are used.
    EXPECT_EQ(MessageDispatcher::Post(engine::Callback(), 0.0f, 0), nullptr);
    EXPECT_EQ(MessageDispatcher::Skip(engine::Callback(), nullptr, nullptr, 0.0f, 1), nullptr);
    EXPECT_EQ(queue->Skip(engine::Callback(), 0.5f), nullptr);
    EXPECT_EQ(queue->Skip(engine::Callback(), nullptr, nullptr, 0.5f, 1), nullptr);
    EXPECT_EQ(MessageDispatcher::PostUnscaled(nullptr, 0.5f, 0), nullptr);
    // The cast gives the null a type, so that the overload taking a record pointer is chosen.
    queue->ON(static_cast<const tagCallback*>(nullptr), 0.5f);
    EXPECT_TRUE(queue->Messages.empty());
    // The plain ON forms accept a missing callback; the entry is dropped when due.
    queue->ON(engine::Callback(), 0.5f, 0);
    EXPECT_EQ(queue->Messages.size(), 1u);
}

TEST_F(MessageQueueMatching, TheDispatcherForwardsToTheRootsQueue) {
    const engine::BoxPtr w = engine::Box::Of(1);
    auto posted = MessageDispatcher::Post(probe->A(), w, nullptr, 0.5f, 2);
    ASSERT_NE(posted, nullptr);
    EXPECT_EQ(posted->wParam, w);
    EXPECT_FLOAT_EQ(posted->delay, 0.5f);
    EXPECT_EQ(posted->skip, 2);
    EXPECT_FALSE(posted->unscaledDeltaTime);
    // This entry comes second but has the smaller delay (0 against 0.5) and fewer frames (1
    // against 2), so both sort keys put it in front of the posted one.
    auto skipped = MessageDispatcher::Skip(probe->B(), nullptr, nullptr, 0.0f, 1);
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(queue->Messages.size(), 2u);
    EXPECT_EQ(queue->Messages.front(), skipped);  // fewer frames to skip sorts first

    // The capture has to be open before the clear, or the line it logs would not be counted.
    engine::Log::Capture log;
    MessageDispatcher::Clear();
    EXPECT_TRUE(queue->Messages.empty());
    EXPECT_EQ(log.Count("Clear"), 1u);
}

TEST_F(MessageQueueMatching, TheQueuedRecordFormsCarryTheRecordsArguments) {
    const engine::BoxPtr w = engine::Box::Of(3);
    tagCallback record(probe->A(), w, nullptr);
    queue->ON(&record, 0.0f);
    ASSERT_EQ(queue->Messages.size(), 1u);
    EXPECT_EQ(queue->Messages[0]->CallBack, probe->A());
    EXPECT_EQ(queue->Messages[0]->wParam, w);
    EXPECT_EQ(queue->Messages[0]->skip, 0);
    // No delay and no frame to skip make the entry due in the next step, and the call then
    // receives the very box the record held.
    Step();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].w, w);
}

// Makes no root in its setup, so each test decides whether and when one appears.
class DispatcherWithoutRoot : public testsupport::EngineTest {};

TEST_F(DispatcherWithoutRoot, RequestsBeforeTheRootExistsAreDropped) {
    std::vector<Call> calls;
    auto* probe = fwtest::MakeProbe(calls);
    EXPECT_FALSE(ApplicationBehaviourBase::IsStartup());
    EXPECT_EQ(MessageDispatcher::Post(probe->A(), nullptr, nullptr, 0.0f, 0), nullptr);
    EXPECT_EQ(MessageDispatcher::Post(probe->A(), 0.0f, 0), nullptr);
    EXPECT_EQ(MessageDispatcher::Skip(probe->A(), nullptr, nullptr, 0.0f, 1), nullptr);
    EXPECT_FALSE(MessageDispatcher::Is(probe->A(), nullptr, nullptr));
    // Neither call returns anything; the test asks that both get through without a queue to work
    // on.
    MessageDispatcher::Cancel(probe->A(), nullptr, nullptr);
    MessageDispatcher::Clear();

    // The root arrives later; what was refused before is not queued afterwards.
    ApplicationBehaviour* root = fwtest::MakeRoot();
    // Two steps cover both kinds of request: a kept Post with 0 frames would run in the first, a
    // kept Skip with 1 frame in the second.
    Step(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(root->MessageQueue->Messages.empty());
}

TEST_F(DispatcherWithoutRoot, ARootWithoutQueueIsReportedOnceAndDropsRequests) {
    std::vector<Call> calls;
    auto* probe = fwtest::MakeProbe(calls);
    fwtest::MakeRoot(false);
    // Opened after the root is made, so the count covers what the requests report. Post and Is
    // both meet the missing queue, yet the message appears once.
    engine::Log::Capture log;
    EXPECT_EQ(MessageDispatcher::Post(probe->A(), 0.0f, 0), nullptr);
    EXPECT_FALSE(MessageDispatcher::Is(probe->A(), nullptr, nullptr));
    EXPECT_EQ(log.Count("no message queue"), 1u);
}

} // namespace
