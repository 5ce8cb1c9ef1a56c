// The finish view waits half a second, then counts the stage score up over one second with an ease-out, grouped by
// thousands, and ends on the exact score; delayed openings never give two views.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/queue/MessageDispatcher.h"
#include "interface/InterfaceFixture.h"
#include "interface/StageProbe.h"
#include "interface/finish/ViewDanger.h"
#include "interface/finish/ViewFinish.h"

namespace {

class FinishCountUp : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
        stage = engine::GameObject::Create("Stage")->AddComponent<uitest::StageProbe>();
        Step();
    }
    std::string Shown() {
        ViewFinish* view = ViewFinish::Get();
        return view && view->m_score ? view->m_score->Content() : std::string("<none>");
    }
    uitest::StageProbe* stage = nullptr;
};

TEST(FinishCountUpValue, EasesOutAndEndsOnTheExactScore) {
    struct Case {
        float count;
        std::int32_t shown;
    };
    // 1234 x sin(count x 90 degrees), truncated; from 1 on the score itself.
    for (const Case c : {Case{0.0f, 0}, Case{0.5f, 872}, Case{0.9f, 1218}, Case{0.999f, 1233}, Case{1.0f, 1234},
                         Case{1.3f, 1234}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(ViewFinish::CountedValue(1234, c.count), c.shown);
    }
    EXPECT_EQ(ViewFinish::CountedValue(-400, 0.5f), -282) << "truncated toward zero";
}

TEST_F(FinishCountUp, TheLabelWaitsCountsAndStops) {
    stage->m_score = 1234;
    ViewFinish::ON(0.0f);
    ASSERT_NE(ViewFinish::Get(), nullptr);
    Step(27);  // 0.45 s: still waiting, the template's text stands
    EXPECT_EQ(Shown(), "0");
    Step(33);  // 1 s: half way through the count, past half the score (ease-out)
    const std::string middle = Shown();
    EXPECT_NE(middle, "0");
    EXPECT_NE(middle, "1,234");
    EXPECT_GT(std::stoi(middle), 617);
    Step(36);  // 1.6 s
    EXPECT_EQ(Shown(), "1,234");
    stage->m_score = 99;
    Step(30);
    EXPECT_EQ(Shown(), "1,234") << "once done the label is no longer touched";
}

TEST_F(FinishCountUp, NoGameTimeNoCount) {
    stage->m_score = 1234;
    ViewFinish::ON(0.0f);
    engine::Time::SetTimeScale(0.0f);
    Step(120);
    EXPECT_EQ(Shown(), "0");
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(FinishCountUp, DelayedOpeningsGiveOneView) {
    const engine::Callback opening = engine::Callback::Static<&ViewFinish::funcON>();
    ViewFinish::ON(0.5f);
    ViewFinish::ON(0.5f);
    Step(40);
    EXPECT_EQ(engine::FindObjectsOfType<ViewFinish>().size(), 1u);

    ViewFinish::OFF();
    Step();
    ASSERT_EQ(ViewFinish::Get(), nullptr);
    ViewFinish::ON(1.0f);
    ViewFinish::ON(0.0f);
    EXPECT_NE(ViewFinish::Get(), nullptr) << "opens at once";
    EXPECT_FALSE(MessageDispatcher::Is(opening, nullptr, nullptr)) << "the queued opening is dropped";
    Step(90);
    EXPECT_EQ(engine::FindObjectsOfType<ViewFinish>().size(), 1u);
}

TEST_F(FinishCountUp, DangerViewOpensOnceAndOffDestroysIt) {
    ViewDanger::OFF();  // none live: nothing
    ViewDanger::ON();
    ViewDanger::ON();
    Step();
    EXPECT_EQ(engine::FindObjectsOfType<ViewDanger>().size(), 1u);
    ViewDanger::OFF();
    Step();
    EXPECT_EQ(ViewDanger::Get(), nullptr);
}

} // namespace
