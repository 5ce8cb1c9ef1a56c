// An operation is not done until the engine marks it; marking runs the completion hooks once, in registration order.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"

namespace {

using namespace engine;

// GoogleTest builds a new fixture for each test, so a test starts with a pending operation and an
// empty call list.
class AsyncOperationCompletion : public ::testing::Test {
protected:

    std::shared_ptr<AsyncOperation> m_operation = std::make_shared<AsyncOperation>();
    // Filled by the hooks as they run, so its order is the order of the calls.
    std::vector<std::string> m_calls;
};

TEST_F(AsyncOperationCompletion, ProgressMovesFromZeroToOneWhenDone) {
    EXPECT_FALSE(m_operation->IsDone());
    EXPECT_EQ(m_operation->Progress(), 0.0f);
    m_operation->MarkDone();
    EXPECT_TRUE(m_operation->IsDone());
    EXPECT_EQ(m_operation->Progress(), 1.0f);
}

TEST_F(AsyncOperationCompletion, HooksRunOnceInRegistrationOrderWithTheOperationDone) {
    // Capturing name by value copies the pointer; the string literals it points to outlive the
    // loop and the hooks.
    for (const char* name : {"first", "second", "third"})
        m_operation->AddCompletionHook([this, name](AsyncOperation& op) {
            // Recording the state inside the hook proves that the operation is marked done before
            // its hooks are called.
            m_calls.push_back(std::string(name) + (op.IsDone() ? " done" : " pending"));
        });
    EXPECT_TRUE(m_calls.empty());
    m_operation->MarkDone();
    // The second call must add nothing to the list.
    m_operation->MarkDone();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first done", "second done", "third done"}));
}

TEST_F(AsyncOperationCompletion, AHookAddedOnceDoneRunsAtOnce) {
    // The nested hook runs inside its own AddCompletionHook call, so it comes before "second",
    // which was registered earlier but is still waiting its turn. The hooks must therefore
    // tolerate additions while they are being run.
    m_operation->AddCompletionHook([this](AsyncOperation&) {
        m_calls.push_back("outer");
        // Added while the hooks run: the operation is already done.
        m_operation->AddCompletionHook([this](AsyncOperation&) { m_calls.push_back("nested"); });
    });
    m_operation->AddCompletionHook([this](AsyncOperation&) { m_calls.push_back("second"); });
    m_operation->MarkDone();
    m_operation->AddCompletionHook([this](AsyncOperation&) { m_calls.push_back("late"); });
    EXPECT_EQ(m_calls, (std::vector<std::string>{"outer", "nested", "second", "late"}));
}

TEST_F(AsyncOperationCompletion, AThrowingHookIsLoggedAndTheOthersStillRun) {
    m_operation->SetName("load");
    // The throwing hook comes first, so "after" can appear only if the exception is caught per
    // hook and does not end the run.
    m_operation->AddCompletionHook([](AsyncOperation&) { throw std::runtime_error("hook failed"); });
    m_operation->AddCompletionHook([this](AsyncOperation&) { m_calls.push_back("after"); });
    Log::Capture log;
    m_operation->MarkDone();
    EXPECT_EQ(m_calls, std::vector<std::string>{"after"});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("hook failed"));
    // The log line has to identify the operation as well as the error.
    EXPECT_TRUE(log.Contains(m_operation->ToString()));
}

} // namespace
