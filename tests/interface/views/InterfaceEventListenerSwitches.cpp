// The main interface's listener shows and hides the main screen, the play screen and the level label, writes the
// score label, and does nothing without a live listener or without the object it touches.

#include <gtest/gtest.h>

#include "engine/ui/MeshText.h"
#include "engine/ui/Text.h"
#include "interface/InterfaceFixture.h"
#include "interface/level/StageLevel.h"
#include "interface/views/InterfaceEventListener.h"

namespace {

// Calls the static switches and checks the real objects behind them. The fixture builds a small
// interface tree but no listener, so each test decides when one appears and whether its fields are
// filled. The static calls go through one shared instance, which a new listener takes over as soon
// as it is added. With no instance, or with an unset field, a call leaves the screens and the
// score as they were.
class InterfaceEventListenerSwitches : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        root = engine::GameObject::Create("UIRoot");
        canvasObject = engine::GameObject::Create("Canvas", true);
        canvasObject->Transform()->SetParent(root->Transform(), false);
        canvasObject->AddComponent<engine::ui::Canvas>();
        canvas = canvasObject->AddComponent<CanvasBehaviour>();
        mainScreen = Child("MainScreen");
        playScreen = Child("PlayScreen");
        engine::GameObject* levelObject = Child("Level");
        levelObject->AddComponent<engine::ui::MeshText>();
        level = levelObject->AddComponent<StageLevel>();
        score = Child("Score")->AddComponent<engine::ui::Text>();
    }
    engine::GameObject* Child(const char* name) {
        engine::GameObject* g = engine::GameObject::Create(name, true);
        g->Transform()->SetParent(canvasObject->Transform(), false);
        return g;
    }
    // The fields are filled after the component is already live, so the listener has to look at
    // them at the time of each call and not at start-up.
    InterfaceEventListener* MakeListener(engine::GameObject* on) {
        auto* listener = on->AddComponent<InterfaceEventListener>();
        listener->m_main_screen = mainScreen;
        listener->m_play_screen = playScreen;
        listener->m_level = level;
        listener->m_score = score;
        return listener;
    }
    engine::GameObject* root = nullptr;
    engine::GameObject* canvasObject = nullptr;
    CanvasBehaviour* canvas = nullptr;
    engine::GameObject* mainScreen = nullptr;
    engine::GameObject* playScreen = nullptr;
    StageLevel* level = nullptr;
    engine::ui::Text* score = nullptr;
};

TEST_F(InterfaceEventListenerSwitches, TheSwitchesShowAndHideTheirObjects) {
    MakeListener(root);
    // The listener sits on the root and the canvas on a child object, so the lookup has to reach
    // below the listener's own object.
    EXPECT_EQ(InterfaceEventListener::Canvas(), canvas);
    EXPECT_EQ(InterfaceEventListener::GetPlayScreen(), playScreen);
    // The fixture creates no gold display, so there is nothing to return.
    EXPECT_EQ(InterfaceEventListener::Gold(), nullptr);

    // The stage's start, then its first touch.
    InterfaceEventListener::Play(false);
    InterfaceEventListener::Main(true);
    InterfaceEventListener::Level(true);
    EXPECT_FALSE(playScreen->ActiveSelf());
    EXPECT_TRUE(mainScreen->ActiveSelf());
    EXPECT_TRUE(level->GameObject()->ActiveSelf());
    InterfaceEventListener::Main(false);
    InterfaceEventListener::Level(false);
    InterfaceEventListener::Play(true);
    EXPECT_TRUE(playScreen->ActiveSelf());
    EXPECT_FALSE(mainScreen->ActiveSelf());
    EXPECT_FALSE(level->GameObject()->ActiveSelf());

    // The label was hidden just above, so writing a text must also show it. A string literal
    // converts to bool in preference to std::string, so the text overload has to accept a const
    // char* directly or this call would land in the bool one.
    InterfaceEventListener::Level("BONUS");
    EXPECT_TRUE(level->GameObject()->ActiveSelf());
    EXPECT_EQ(level->m_text->Content(), "BONUS");
}

TEST_F(InterfaceEventListenerSwitches, TheScoreIsPlainDecimal) {
    MakeListener(root);
    // The values cover zero, a number that could gain a thousands separator, a negative sign, and
    // one long enough to tempt an exponent.
    for (const int value : {0, 1234, -5, 2000000}) {
        InterfaceEventListener::Score(value);
        EXPECT_EQ(score->Content(), "SCORE " + std::to_string(value));
    }
}

TEST_F(InterfaceEventListenerSwitches, MissingListenerOrObjectsDoNothing) {
    // No listener exists yet, so these calls have no instance to go through, although the screens
    // themselves are there.
    InterfaceEventListener::Play(false);
    InterfaceEventListener::Score(7);
    InterfaceEventListener::Level("X");
    EXPECT_TRUE(playScreen->ActiveSelf());
    EXPECT_EQ(score->Content(), "");
    EXPECT_EQ(InterfaceEventListener::Canvas(), nullptr);

    // This listener is live but its fields stay unset. The main screen remains visible because the
    // listener has no reference to it.
    auto* bare = root->AddComponent<InterfaceEventListener>();
    ASSERT_EQ(InterfaceEventListener::instance.Get(), bare);
    InterfaceEventListener::Main(false);
    InterfaceEventListener::Level(false);
    InterfaceEventListener::Score(7);
    EXPECT_TRUE(mainScreen->ActiveSelf());
}

TEST_F(InterfaceEventListenerSwitches, DestructionClearsTheInstanceWhateverItHolds) {
    auto* first = MakeListener(root);
    // Placed on an object of its own, so that destroying the first component cannot affect it
    // directly.
    auto* second = MakeListener(engine::GameObject::Create("Second"));
    ASSERT_EQ(InterfaceEventListener::instance.Get(), second);
    engine::Destroy(first);
    // Destruction takes effect with the frame, so the instance is checked only after it. The
    // second listener still exists then, but static calls no longer reach it.
    Step();
    EXPECT_EQ(InterfaceEventListener::instance.Get(), nullptr) << "deliberate: the older listener took the newer along";
}

} // namespace
