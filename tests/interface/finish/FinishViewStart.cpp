// The finish view's first frame hides the play screen and turns the shoot button off; opened with no live stage it
// counts nothing, shows 0 and says so once.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/snipe/ButtonShoot.h"
#include "interface/InterfaceFixture.h"
#include "interface/StageProbe.h"
#include "interface/finish/ViewFinish.h"
#include "interface/views/InterfaceEventListener.h"

namespace {

class FinishViewStart : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
    }
    static std::string Shown() {
        ViewFinish* view = ViewFinish::Get();
        return view && view->m_score ? view->m_score->Content() : std::string("<none>");
    }
};

TEST_F(FinishViewStart, ItsFirstFrameHidesThePlayScreenAndTheShootButton) {
    engine::GameObject* playScreen = engine::GameObject::Create("PlayScreen", true);
    auto* listener = engine::GameObject::Create("UIRoot")->AddComponent<InterfaceEventListener>();
    listener->m_play_screen = playScreen;
    engine::GameObject* button = engine::GameObject::Create("ButtonShoot", true);
    button->AddComponent<ButtonShoot>();
    auto* stage = engine::GameObject::Create("Stage")->AddComponent<uitest::StageProbe>();
    Step();
    stage->OnStart();  // play shows the play screen
    ASSERT_TRUE(playScreen->ActiveSelf());
    ASSERT_TRUE(button->ActiveSelf());

    ViewFinish::ON(0.0f);
    ASSERT_NE(ViewFinish::Get(), nullptr);
    EXPECT_TRUE(playScreen->ActiveSelf()) << "not before the view's first frame";
    Step();
    EXPECT_FALSE(playScreen->ActiveSelf());
    EXPECT_FALSE(button->ActiveSelf());
}

TEST_F(FinishViewStart, WithoutALiveStageItShowsZeroAndLogsOneLine) {
    engine::Log::Capture log;
    ViewFinish::ON(0.0f);
    ASSERT_NE(ViewFinish::Get(), nullptr);
    Step(120);  // past the wait and the whole count-up
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(log.Count("ViewFinish: no live stage"), 1u);
}

} // namespace
