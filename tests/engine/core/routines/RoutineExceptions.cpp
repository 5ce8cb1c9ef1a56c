// An exception escaping a routine (or its wait condition) is logged with the owner's text and ends that routine; the
// start call returns normally and the rest of the phase and the frame go on.

#include <stdexcept>

#include "RoutineFrames.h"

namespace routine_tests {
namespace {

Routine ThrowsAtOnce(bool* destroyed) {
    Sentinel sentinel(destroyed);
    throw std::runtime_error("broken at start");
    co_return;
}

Routine ThrowsAfterAWait(bool* destroyed) {
    Sentinel sentinel(destroyed);
    co_await Wait::NextFrame();
    throw std::runtime_error("broken after a wait");
}

Routine ThrowsInItsCondition(bool* destroyed) {
    Sentinel sentinel(destroyed);
    co_await Wait::Until([]() -> bool { throw std::runtime_error("broken condition"); });
    Mark("past-condition");
}

Routine ThrowsANonStandardValue(bool* destroyed) {
    Sentinel sentinel(destroyed);
    co_await Wait::NextFrame();
    throw 42;
}

Routine Bystander() {
    while (true) {
        co_await Wait::NextFrame();
        Mark("bystander");
    }
}

class RoutineExceptions : public RoutineFrames {};

TEST_F(RoutineExceptions, AnEscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
    struct Case {
        const char* name;
        Routine (*body)(bool*);
        const char* text;  // expected in the log line after the owner's text; empty for a non-standard exception
    };
    const Case cases[] = {
        {"in the first segment", ThrowsAtOnce, "broken at start"},
        {"after a wait", ThrowsAfterAWait, "broken after a wait"},
        {"in a wait condition", ThrowsInItsCondition, "broken condition"},
        {"not a standard exception", ThrowsANonStandardValue, ""},
    };
    bool destroyed;  // outlives the routines even when one is not ended as it should be
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto owner = MakeOwner("thrower");
        auto other = MakeOwner("other");
        destroyed = false;
        Log::Capture log;
        // The failing routine began waiting first: the bystander is resumed after it in the same pass.
        RoutineHandle h = owner->StartRoutine(c.body(&destroyed));
        other->StartRoutine(Bystander());
        RunToFrame(2);

        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find("exception"), std::string::npos);
        EXPECT_NE(log.Lines()[0].text.find(owner->ToString()), std::string::npos);
        EXPECT_NE(log.Lines()[0].text.find(c.text), std::string::npos);
        EXPECT_TRUE(h.IsDone());
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(Routines::ActiveCount(), 1u);
        EXPECT_EQ(m_trace,
                  (std::vector<std::string>{At("bystander", 1, Phase::Routines), At("bystander", 2, Phase::Routines)}));
    }
}

} // namespace
} // namespace routine_tests
