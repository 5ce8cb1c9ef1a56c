// The persistent root manager: one live instance, the pause switch, the back key and the end of the logo screen.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "studio/managers/GameManager.h"
#include "studio/screens/CautionScreen.h"
#include "studio/screens/CommonUI.h"
#include "studio/screens/LogoScreen.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::CautionScreen;
using Ardentix::Standard::CommonUI;
using Ardentix::Standard::GameManager;
using Ardentix::Standard::LogoScreen;

// The actions and the pause switch are static in GameManager, so they outlive the root of a test
// and must be reset for the next one.
class RootManager : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        GameManager::BackButtonAction = nullptr;
        GameManager::EndLogoScreenAction = nullptr;
    }
    void TearDown() override {
        // The actions set by the tests refer to counters local to the test body, which no longer
        // exist at this point. They are dropped before the base class tears down, so nothing can
        // call them during that.
        GameManager::BackButtonAction = nullptr;
        GameManager::EndLogoScreenAction = nullptr;
        // Also puts the time scale back to 1, in case a test ended while paused.
        GameManager::SetPause(false);
        testsupport::EngineTest::TearDown();
    }

    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        // Attached before the caller adds a component: below an inactive root the child is
        // inactive too, so its component does not start until the whole tree is switched on.
        child->Transform()->SetParent(parent->Transform(), false);
        return child;
    }

    // A root with the common canvas, an open caution dialog and the logo below it, created in scene order.
    struct Root {
        engine::GameObject* object;
        GameManager* manager;
        CautionScreen* caution;
        LogoScreen* logo;
    };
    // The default of 100 seconds keeps the logo from ending during tests that run a few frames and
    // are about something else.
    static Root MakeRoot(float logoTime = 100.0f) {
        engine::GameObject* root = engine::GameObject::Create("StudioRoot");
        // Switched off while the tree is built, because components on an active object would start
        // before the references between them are set.
        root->SetActive(false);
        engine::GameObject* canvasObject = Child(root, "CommonUI");
        auto* canvas = canvasObject->AddComponent<CommonUI>();
        auto* caution = Child(canvasObject, "Caution")->AddComponent<CautionScreen>();
        auto* logo = Child(canvasObject, "Logo")->AddComponent<LogoScreen>();
        logo->showTime = logoTime;
        canvas->cautionScreen = caution;
        canvas->logoScreen = logo;
        auto* manager = root->AddComponent<GameManager>();
        // Starts the whole tree at once, now that the canvas knows both of its screens and the
        // logo its time.
        root->SetActive(true);
        return {root, manager, caution, logo};
    }

    // Sends the press and the release in separate frames. Without the release the key would still
    // be held, and a second call would not count as a new press.
    static void PressBack() {
        engine::input::Input::Queue(engine::input::InputEvent::Key(engine::input::KeyCode::Escape, true));
        Step(1);
        engine::input::Input::Queue(engine::input::InputEvent::Key(engine::input::KeyCode::Escape, false));
        Step(1);
    }
};

TEST_F(RootManager, ASecondRootDeactivatesItselfAndTheFirstKeepsItsState) {
    Root first = MakeRoot();
    ASSERT_EQ(GameManager::Instance.Get(), first.manager);
    // MakeRoot does not set commonUI; the manager has found the canvas by itself during
    // activation.
    EXPECT_EQ(first.manager->commonUI.Get(), CommonUI::Instance.Get());
    engine::GameObject* second = engine::GameObject::Create("StudioRoot");
    second->AddComponent<GameManager>();
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(GameManager::Instance.Get(), first.manager);
    EXPECT_TRUE(first.object->ActiveSelf());
}

TEST_F(RootManager, PauseSetsTheTimeScaleToExactlyZeroOrOne) {
    // Starts from a scale that is neither 0 nor 1, to show that ending the pause sets 1 and does
    // not bring back the 0.3 from before.
    engine::Time::SetTimeScale(0.3f);
    GameManager::SetPause(true);
    EXPECT_TRUE(GameManager::Pause());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    GameManager::SetPause(false);
    EXPECT_FALSE(GameManager::Pause());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(RootManager, AnOpenDialogTakesTheBackKeyBeforeTheBackAction) {
    Root root = MakeRoot();
    int backs = 0;
    GameManager::BackButtonAction = [&] { ++backs; };
    // Opened explicitly, so the test does not depend on what start-up did with the dialog.
    root.caution->GameObject()->SetActive(true);
    PressBack();
    EXPECT_EQ(backs, 0);
    EXPECT_FALSE(root.caution->GameObject()->ActiveSelf());  // the dialog closed itself
    // With the dialog gone, the same key now reaches the action; the count of 1 also shows that
    // the first press was not delivered late.
    PressBack();
    EXPECT_EQ(backs, 1);
}

TEST_F(RootManager, WithoutCommonCanvasTheBackKeyGoesToTheBackAction) {
    engine::GameObject* root = engine::GameObject::Create("StudioRoot");
    // There is no canvas to ask for an open dialog, and the key must still get through.
    root->AddComponent<GameManager>();
    int backs = 0;
    GameManager::BackButtonAction = [&] { ++backs; };
    PressBack();
    EXPECT_EQ(backs, 1);
}

TEST_F(RootManager, TheEndOfTheLogoReachesTheEndAction) {
    // A logo time of 0.1 seconds is longer than the first 3 frames and shorter than all 13
    // together.
    Root root = MakeRoot(0.1f);
    int ended = 0;
    GameManager::EndLogoScreenAction = [&] { ++ended; };
    Step(3);
    EXPECT_EQ(ended, 0);
    // Runs on past the end of the logo, so an action called again in a later frame would raise the
    // count above 1.
    Step(10);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(root.logo->GameObject()->ActiveSelf());
}

// Counts once when started, up to the first wait, and then once for each frame in which it is
// resumed. It never ends by itself and writes through the pointer, so it must be stopped before
// the counter goes away.
engine::Routine CountFrames(int* counter) {
    while (true) {
        ++*counter;
        co_await engine::Wait::NextFrame();
    }
}

TEST_F(RootManager, StaticRoutinesRunOnTheRootManager) {
    int frames = 0;
    // Without a manager to run it the routine is not even begun, so the counter stays at 0 and the
    // handle is empty.
    EXPECT_TRUE(GameManager::StartStaticCoroutine(CountFrames(&frames)).IsEmpty());  // no live manager yet
    EXPECT_EQ(frames, 0);
    Root root = MakeRoot();
    EXPECT_FALSE(GameManager::PlayedTodayGame);
    const engine::RoutineHandle handle = GameManager::StartStaticCoroutine(CountFrames(&frames));
    EXPECT_FALSE(handle.IsEmpty());
    Step(3);
    // One count from the start itself and three from the frames: 1 + 3 = 4.
    EXPECT_EQ(frames, 4);
    // The routine still holds the address of the local counter, so it is stopped before the test
    // returns.
    root.manager->StopRoutine(handle);
}

} // namespace
