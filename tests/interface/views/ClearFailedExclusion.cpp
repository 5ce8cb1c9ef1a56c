// The clear and failed views exclude each other at the moment of opening, whether the other is live or only
// queued; their `Is` flags differ; only the clear view cancels its own queued opening when it is destroyed; each
// view's first frame hands the outcome to the stage.

#include <gtest/gtest.h>

#include "interface/InterfaceFixture.h"
#include "interface/StageProbe.h"
#include "interface/views/ViewClear.h"
#include "interface/views/ViewFailed.h"

namespace {

enum class Kind { Clear, Failed };

void On(Kind kind, float delay) {
    if (kind == Kind::Clear)
        ViewClear::ON(delay);
    else
        ViewFailed::ON(delay);
}
bool Live(Kind kind) { return kind == Kind::Clear ? ViewClear::Get() != nullptr : ViewFailed::Get() != nullptr; }
const char* Name(Kind kind) { return kind == Kind::Clear ? "clear" : "failed"; }

class ClearFailedExclusion : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
        Step();
    }
};

TEST_F(ClearFailedExclusion, AnOpeningStillQueuedForTheOtherViewBlocks) {
    struct Case {
        Kind first;
        Kind second;
    };
    for (const Case c : {Case{Kind::Clear, Kind::Failed}, Case{Kind::Failed, Kind::Clear}}) {
        SCOPED_TRACE(std::string(Name(c.first)) + " queued for 1 s, " + Name(c.second) + " for 1.5 s");
        TearDown();
        SetUp();
        On(c.first, 1.0f);
        On(c.second, 1.5f);
        Step(66);  // 1.1 s: the first callback ran while the second was still queued
        EXPECT_FALSE(Live(c.first));
        EXPECT_FALSE(Live(c.second));
        Step(30);  // 1.6 s
        EXPECT_FALSE(Live(c.first));
        EXPECT_TRUE(Live(c.second));
        Step(60);
        EXPECT_FALSE(Live(c.first)) << "the dropped opening does not come back";
    }
}

TEST_F(ClearFailedExclusion, ALiveViewBlocksTheOtherAtOnceAndLater) {
    for (const Kind live : {Kind::Clear, Kind::Failed}) {
        const Kind other = live == Kind::Clear ? Kind::Failed : Kind::Clear;
        SCOPED_TRACE(std::string(Name(live)) + " live");
        TearDown();
        SetUp();
        On(live, 0.0f);
        ASSERT_TRUE(Live(live));
        On(other, 0.0f);
        On(other, 0.5f);
        Step(60);
        EXPECT_FALSE(Live(other));
        EXPECT_TRUE(Live(live));
    }
}

TEST_F(ClearFailedExclusion, OnlyTheClearViewConsultsTheQueuedFlag) {
    ViewClear::ON(1.0f);
    EXPECT_FALSE(ViewClear::Is(false));
    EXPECT_TRUE(ViewClear::Is(true));
    ViewClear::OFF();

    ViewFailed::ON(1.0f);
    EXPECT_TRUE(ViewFailed::Is(false)) << "deliberate: the failed view counts a queued opening either way";
    EXPECT_TRUE(ViewFailed::Is(true));
    ViewFailed::OFF();
    EXPECT_FALSE(ViewFailed::Is(true));
}

TEST_F(ClearFailedExclusion, OnlyTheClearViewCancelsItsQueuedOpeningWhenDestroyed) {
    // A live view with a further opening queued behind it: release the view, let the queue run.
    ViewClear::ON(0.0f);
    ViewClear::ON(1.0f);
    ASSERT_TRUE(ViewClear::Is(false));
    ViewClear::OFF();
    Step(90);
    EXPECT_FALSE(ViewClear::Is(true)) << "the clear view took its queued opening with it";

    ViewFailed::ON(0.0f);
    ViewFailed::ON(1.0f);
    ViewFailed::OFF();
    Step(90);
    EXPECT_NE(ViewFailed::Get(), nullptr) << "deliberate: the failed view's queued opening stays and opens it again";
}

TEST_F(ClearFailedExclusion, EachViewHandsItsOutcomeToTheStageAtItsFirstFrame) {
    auto* stage = engine::GameObject::Create("Stage")->AddComponent<uitest::StageProbe>();
    Step();
    ViewClear::ON(0.0f);
    EXPECT_EQ(stage->clears, 0);
    Step();
    EXPECT_EQ(stage->clears, 1);
    Step(10);
    EXPECT_EQ(stage->clears, 1);
    ViewClear::OFF();
    Step();

    ViewFailed::ON(0.0f);
    Step();
    EXPECT_EQ(stage->fails, 1);
    EXPECT_EQ(stage->clears, 1);
}

} // namespace
