// Starting the game through the application root, and the root's "wait, then call back" routines.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "framework/FrameworkFixture.h"
#include "framework/shell/CGame.h"

namespace {

using fwtest::Call;
using fwtest::Names;

// A game controller that counts its Startup and can ask for the start again from inside it.
class CountingGame : public CGame {
public:
    int startups = 0;
    bool startAgainInside = false;
    void Startup() override {
        // Counted before the nested request, so a second run would show up as 2. The root has to
        // mark itself started before it calls this method; otherwise the two would call each other
        // without end.
        ++startups;
        if (startAgainInside) ApplicationBehaviourBase::Get()->funcStartup(nullptr, nullptr);
    }
};
SCOPESHOT_COMPONENT(CountingGame, CGame) {}

// Adds a root with a counting game controller, and a call record shared with the probes, to the
// engine fixture.
class ApplicationStartup : public testsupport::EngineTest {
protected:
    // The controller is attached below the root's object before the root component is added,
    // because the root looks up its services when it is created. The caller receives the
    // controller through the reference parameter.
    ApplicationBehaviour* RootWithGame(CountingGame*& game) {
        engine::GameObject* app = engine::GameObject::Create("Application");
        engine::GameObject* gameObject = engine::GameObject::Create("Game");
        gameObject->Transform()->SetParent(app->Transform());
        game = gameObject->AddComponent<CountingGame>();
        return app->AddComponent<ApplicationBehaviour>();
    }
    // Filled by the probes. It belongs to the fixture, so it can still be read after a probe's
    // object is destroyed.
    std::vector<Call> calls;
};

TEST_F(ApplicationStartup, TheStartRunsOnceEvenWhenAskedAgainWhileItRuns) {
    CountingGame* game = nullptr;
    ApplicationBehaviour* root = RootWithGame(game);
    game->startAgainInside = true;
    EXPECT_FALSE(root->m_started);
    // The root marks itself started and calls Startup, which raises the count to 1 and asks again;
    // that inner request returns without effect.
    root->funcStartup(nullptr, engine::Box::Of(1));
    EXPECT_TRUE(root->m_started);
    EXPECT_EQ(game->startups, 1);
    root->funcStartup(nullptr, nullptr);
    EXPECT_EQ(game->startups, 1);
}

TEST_F(ApplicationStartup, AMissingGameControllerIsLoggedAndSkipped) {
    ApplicationBehaviour* root = fwtest::MakeRoot();
    engine::Log::Capture log;
    root->funcStartup(nullptr, nullptr);
    // The start counts as done even though no controller was there to run.
    EXPECT_TRUE(root->m_started);
    EXPECT_TRUE(log.Contains("no game controller"));
}

TEST_F(ApplicationStartup, TheGamesStartupCopiesTheRewardTemplateAtTheTopLevel) {
    testsupport::TempDir dir;
    dir.Write("content/templates/RewardInitialize.json", R"({"name": "RewardInitialize"})");
    engine::Resources::SetRoot(dir.Str());
    engine::GameObject* app = engine::GameObject::Create("Application");
    app->AddComponent<CGame>();
    ApplicationBehaviour* root = app->AddComponent<ApplicationBehaviour>();
    root->funcStartup(nullptr, nullptr);
    // The "(Clone)" suffix marks an instantiated copy, so finding this name shows that the
    // template was copied.
    engine::GameObject* copy = engine::FindGameObject("RewardInitialize(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Transform()->Parent(), nullptr);
}

TEST_F(ApplicationStartup, TheGameControllerStartsQuietlyWithoutALogoScreen) {
    engine::GameObject* app = engine::GameObject::Create("Application");
    app->AddComponent<CGame>();
    app->AddComponent<ApplicationBehaviour>();
    // The reference reads false once its object is destroyed, so it can tell after two frames
    // whether the application object survived.
    const engine::Ref<engine::GameObject> held = app;
    Step(2);
    EXPECT_TRUE(held);
}

TEST_F(ApplicationStartup, ACoroutineWithoutInstructionNeverCallsBack) {
    ApplicationBehaviour* root = fwtest::MakeRoot();
    auto* probe = fwtest::MakeProbe(calls);
    // With nothing to wait for, no routine is started: the caller gets an empty one and the
    // handler is dropped, not called at once. A null asynchronous operation is treated the same
    // way below.
    EXPECT_TRUE(root->Coroutine(YieldInstruction(), probe->A(), nullptr, nullptr).IsEmpty());
    EXPECT_TRUE(root->Coroutine(engine::Ref<engine::AsyncOperation>(), probe->A(), nullptr, nullptr).IsEmpty());
    Step(3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ApplicationStartup, ACoroutineCallsBackOnceAfterItsWaitWithTheGivenArguments) {
    ApplicationBehaviour* root = fwtest::MakeRoot();
    auto* probe = fwtest::MakeProbe(calls);
    const engine::BoxPtr w = engine::Box::Of(1);
    const engine::BoxPtr l = engine::Box::Of(2);
    root->Coroutine(engine::Wait::NextFrame(), probe->A(), w, l);
    root->Coroutine(engine::Wait::Seconds(0.09f), probe->B(), nullptr, nullptr);
    // The next-frame wait ends at frame 1 and the 0.09 second wait at frame 6. The two frames left
    // over would reveal a repeated call.
    Step(8);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"A@1", "B@6"}));
    EXPECT_EQ(calls[0].w, w);
    EXPECT_EQ(calls[0].l, l);
}

TEST_F(ApplicationStartup, ACoroutineCallsAHandlerWhoseObjectIsGoneMeanwhile) {
    // Deliberate: the start-up loader's handler runs this way after the loader removed its own object.
    ApplicationBehaviour* root = fwtest::MakeRoot();
    auto* probe = fwtest::MakeProbe(calls);
    root->Coroutine(engine::Wait::Seconds(0.05f), probe->A(), nullptr, nullptr);
    engine::Destroy(probe->GameObject());
    // The object is destroyed during the first of these frames, before the wait of 0.05 seconds is
    // over, so the handler is called on a component that is already gone.
    Step(5);
    EXPECT_EQ(calls.size(), 1u);
}

} // namespace
