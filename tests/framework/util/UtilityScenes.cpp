// Additive scene loading and unloading with completion callbacks: an already loaded scene calls back at once with
// itself as w, a started load or unload calls back through the application root's routines once it has completed,
// and without a root nothing calls back (deliberate).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "framework/FrameworkFixture.h"
#include "framework/util/Utility.h"

namespace {

using fwtest::Call;
using fwtest::Names;

class UtilityScenes : public testsupport::EngineTest {
protected:
    testsupport::TempDir dir;
    void SetUp() override {
        EngineTest::SetUp();
        dir.Write("content/scenes/build.json", R"(["Startup", "MainUI", "Main", "Stage"])");
        for (const char* s : {"Startup", "MainUI", "Main", "Stage"})
            dir.Write(std::string("content/scenes/") + s + ".json",
                      std::string(R"({"objects": [{"name": ")") + s + R"(Root"}]})");
        engine::Resources::SetRoot(dir.Str());
        std::string error;
        ASSERT_TRUE(engine::Scenes::ReadBuildList(dir.Str() + "/content", error)) << error;
        ASSERT_TRUE(engine::Scenes::LoadFirstScene());
        probe = fwtest::MakeProbe(calls);
    }
    fwtest::CallProbe* probe = nullptr;
    std::vector<Call> calls;
};

TEST_F(UtilityScenes, FindingOpenScenesByIndexAndName) {
    EXPECT_EQ(Utility::FindScene(0), engine::Scenes::ByBuildIndex(0));
    EXPECT_EQ(Utility::FindScene("Startup"), engine::Scenes::ByBuildIndex(0));
    EXPECT_FALSE(Utility::FindScene(1).IsValid());  // in the build list, not open
    EXPECT_FALSE(Utility::FindScene("").IsValid());
    EXPECT_TRUE(Utility::IsSceneLoaded(0));
    EXPECT_TRUE(Utility::IsSceneLoaded("Startup"));
    EXPECT_FALSE(Utility::IsSceneLoaded(""));
    EXPECT_EQ(Utility::SceneName(0), "Startup");
    EXPECT_EQ(Utility::SceneName(3), "");
}

TEST_F(UtilityScenes, AnAlreadyLoadedSceneCallsBackAtOnceWithItselfAsW) {
    fwtest::MakeRoot();
    const engine::Scene startup = engine::Scenes::ByBuildIndex(0);
    EXPECT_TRUE(Utility::LoadSceneAdditive(0, probe->A(), nullptr, nullptr));
    ASSERT_EQ(calls.size(), 1u);  // before returning
    ASSERT_TRUE(engine::Box::IsExactly<engine::Scene>(calls[0].w));
    EXPECT_EQ(engine::Box::As<engine::Scene>(calls[0].w), startup);

    const engine::BoxPtr w = engine::Box::Of(3);
    EXPECT_TRUE(Utility::LoadSceneAdditive("Startup", probe->B(), w, nullptr));
    EXPECT_EQ(calls.back().w, w);  // a given w is passed on as it is

    // Without a callback an already loaded scene answers false and loads nothing.
    EXPECT_FALSE(Utility::LoadSceneAdditive(0, engine::Callback(), nullptr, nullptr));
    EXPECT_EQ(engine::Scenes::Count(), 1);
    EXPECT_FALSE(Utility::LoadSceneAdditive("", probe->A(), nullptr, nullptr));
}

TEST_F(UtilityScenes, AStartedLoadCallsBackOnceTheSceneHasLoaded) {
    fwtest::MakeRoot();
    bool loadedWhenCalled = false;
    probe->during = [&](const std::string&) {
        loadedWhenCalled = engine::Box::As<engine::Scene>(calls.back().w).IsLoaded();
    };
    EXPECT_TRUE(Utility::LoadSceneAdditive(1, probe->A(), nullptr, nullptr));
    const engine::Scene mainUi = engine::Scenes::ByBuildIndex(1);
    EXPECT_TRUE(calls.empty());
    Step();  // the load completes in the next frame, then the root's routine calls back
    ASSERT_EQ(Names(calls), (std::vector<std::string>{"A@1"}));
    EXPECT_EQ(engine::Box::As<engine::Scene>(calls[0].w), mainUi);
    EXPECT_TRUE(loadedWhenCalled);
    EXPECT_TRUE(Utility::LoadSceneAdditive(2, engine::Callback(), nullptr, nullptr));  // no callback: still true
    Step();
    EXPECT_TRUE(Utility::IsSceneLoaded(2));
}

TEST_F(UtilityScenes, WithoutAnApplicationRootScenesLoadAndUnloadButNobodyIsCalledBack) {
    EXPECT_TRUE(Utility::LoadSceneAdditive(3, probe->A(), nullptr, nullptr));
    Step(2);
    EXPECT_TRUE(Utility::IsSceneLoaded(3));
    Utility::UnloadScene(Utility::FindScene(3), probe->B(), nullptr, nullptr);
    Step(2);
    EXPECT_FALSE(Utility::IsSceneLoaded(3));
    EXPECT_TRUE(calls.empty());
}

TEST_F(UtilityScenes, UnloadingCallsBackWithTheGivenArguments) {
    fwtest::MakeRoot();
    Utility::LoadSceneAdditive(3, engine::Callback(), nullptr, nullptr);
    Step();
    const engine::BoxPtr l = engine::Box::Of(true);
    Utility::UnloadScene(Utility::FindScene(3), probe->A(), nullptr, l);
    EXPECT_TRUE(calls.empty());
    Step();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].w, nullptr);  // no scene stands in for a missing w here
    EXPECT_EQ(calls[0].l, l);
    EXPECT_FALSE(Utility::IsSceneLoaded(3));
}

TEST_F(UtilityScenes, UnloadingASceneThatIsNotLoaded) {
    fwtest::MakeRoot();
    const engine::BoxPtr w = engine::Box::Of(1);
    Utility::UnloadScene(engine::Scene(), probe->A(), w, nullptr);  // the handle form calls back at once
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].w, w);
    Utility::UnloadScene(3, probe->B(), nullptr, nullptr);  // deliberate: the index form never calls back
    Step(2);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"A@0"}));
}

TEST_F(UtilityScenes, TheActiveSceneChangesOnlyToALoadedScene) {
    Utility::LoadSceneAdditive(1, engine::Callback(), nullptr, nullptr);
    Utility::SetActiveScene(Utility::FindScene(1));  // still loading: nothing
    EXPECT_EQ(engine::Scenes::Active().BuildIndex(), 0);
    Step();
    Utility::SetActiveScene(Utility::FindScene(1));
    EXPECT_EQ(engine::Scenes::Active().BuildIndex(), 1);
}

} // namespace
