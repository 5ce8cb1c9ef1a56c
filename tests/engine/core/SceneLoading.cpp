// Scenes from the build list: additive loads and unloads complete in the frame after the request, in request order,
// with a handle valid from the start; single loads replace every other scene; kept objects survive.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

// Runs build-list scenes through stepped frames and checks both what loads and unloads do and in
// which frame. The fixture writes one JSON file per scene, each holding a single object whose
// SceneProbe appends its label, callback and frame number to g_seen, so one list shows order and
// timing together. Tests make requests between calls to Step, which advances one frame, and look
// at the results after the next one. The list is a global shared by the tests, so the fixture
// empties it before the first scene loads.
std::vector<std::string> g_seen;

class SceneProbe : public engine::Component {
public:
    std::string label;
    void Awake() override { g_seen.push_back(label + ":Awake@" + std::to_string(engine::Time::FrameCount())); }
    void Start() override { g_seen.push_back(label + ":Start@" + std::to_string(engine::Time::FrameCount())); }
    void OnDestroy() override { g_seen.push_back(label + ":OnDestroy@" + std::to_string(engine::Time::FrameCount())); }
};
// The JSON from SceneFile refers to the component and its field by these names. The label has to
// be filled in before Awake runs, because the expected entry "Boot:Awake@0" already carries it.
SCOPESHOT_COMPONENT(SceneProbe, engine::Component) { type.Field("label", &SceneProbe::label); }

class LoadWaiter : public engine::Component {
public:
    // Stays 0 until the wait ends, so a 0 after stepping means the routine did not resume.
    int resumedAt = 0;
    engine::Routine Run() {
        // Index 2 is "Main" in the fixture's build list, the name the test looks up afterwards.
        engine::Ref<engine::AsyncOperation> op = engine::Scenes::LoadAsync(2);
        co_await op;
        resumedAt = engine::Time::FrameCount();
    }
};
SCOPESHOT_COMPONENT(LoadWaiter, engine::Component) {}

// The label serves as both object name and probe label, so a lookup of "Menu" and a "Menu:" entry
// concern the same object. It is pasted into the JSON unescaped and must not contain quotes or
// backslashes.
std::string SceneFile(const std::string& label) {
    return R"({"objects": [{"name": ")" + label + R"(", "components": [{"type": "SceneProbe", "fields": {"label": ")" +
           label + R"("}}]}]})";
}

class Scenes : public testsupport::EngineTest {
protected:
    testsupport::TempDir dir;
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before LoadFirstScene, which already adds "Boot:Awake@0"; tests compare the
        // whole list, so leftovers would fail them.
        g_seen.clear();
        // Position in this array is the build index the tests use: Boot 0, Menu 1, Main 2, Stage
        // 3.
        dir.Write("content/scenes/build.json", R"(["Boot", "Menu", "Main", "Stage"])");
        for (const char* s : {"Boot", "Menu", "Main", "Stage"}) dir.Write(std::string("content/scenes/") + s + ".json", SceneFile(s));
        engine::Resources::SetRoot(dir.Str());
        std::string error;
        ASSERT_TRUE(engine::Scenes::ReadBuildList(dir.Str() + "/content", error)) << error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // Boot loaded.
        ASSERT_TRUE(engine::Scenes::LoadFirstScene());
    }
};

TEST_F(Scenes, FirstSceneCreatesBeforeFrameOneAndStartsInIt) {
    EXPECT_EQ(g_seen, (std::vector<std::string>{"Boot:Awake@0"}));
    Step();
    EXPECT_EQ(g_seen.back(), "Boot:Start@1");
    EXPECT_EQ(engine::Scenes::Active().Name(), "Boot");
}

TEST_F(Scenes, AdditiveLoadsCompleteNextFrameInRequestOrderWithHandlesFromTheStart) {
    Step();  // frame 1
    engine::Ref<engine::AsyncOperation> menu = engine::Scenes::LoadAsync(1);
    engine::Ref<engine::AsyncOperation> main = engine::Scenes::LoadAsync("Main");
    ASSERT_TRUE(menu);
    engine::Scene handle = engine::Scenes::ByBuildIndex(1);
    EXPECT_TRUE(handle.IsValid());
    EXPECT_FALSE(handle.IsLoaded());
    // Pending loads count at once: Boot plus the two requested scenes makes 3.
    EXPECT_EQ(engine::Scenes::Count(), 3);
    EXPECT_FALSE(menu->IsDone());
    Step();  // frame 2: both complete, in order
    EXPECT_TRUE(menu->IsDone());
    EXPECT_TRUE(main->IsDone());
    EXPECT_TRUE(handle.IsLoaded());
    EXPECT_EQ(handle, engine::Scenes::ByName("Menu"));
    EXPECT_EQ(g_seen, (std::vector<std::string>{"Boot:Awake@0", "Boot:Start@1", "Menu:Awake@2", "Main:Awake@2"}));
    EXPECT_EQ(engine::Scenes::Active().Name(), "Boot");  // additive loads do not change the active scene
    Step();  // the new scenes start in frame 3
    EXPECT_EQ(g_seen.back(), "Main:Start@3");

    engine::Ref<engine::AsyncOperation> unload = engine::Scenes::UnloadAsync(handle);
    ASSERT_TRUE(unload);
    EXPECT_FALSE(engine::Scenes::UnloadAsync(handle));  // already unloading
    // The handle outlives the request and turns invalid only when the unload completes in the next
    // frame.
    EXPECT_TRUE(handle.IsValid());
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(g_seen.back(), "Menu:OnDestroy@4");
    EXPECT_EQ(engine::FindGameObject("Menu"), nullptr);
}

TEST_F(Scenes, RefusedOperationsGiveNone) {
    // The list has indices 0 to 3, so 9 is out of range and yields an empty operation.
    EXPECT_FALSE(engine::Scenes::LoadAsync(9));
    EXPECT_FALSE(engine::Scenes::LoadAsync("Nowhere"));
    EXPECT_FALSE(engine::Scenes::UnloadAsync(engine::Scene()));
    EXPECT_FALSE(engine::Scenes::UnloadAsync(engine::Scenes::Active()));  // the last loaded scene
    EXPECT_FALSE(engine::Scenes::SetActive(engine::Scene()));
}

TEST_F(Scenes, SingleLoadReplacesEveryOtherSceneButKeepsPersistentObjects) {
    auto* kept = engine::GameObject::Create("Kept");
    engine::Scenes::KeepAcrossLoads(kept);
    engine::Scenes::LoadAsync(1);
    // Lets Menu finish loading, so the single load has two scenes to replace, Boot and Menu.
    Step();
    engine::Scenes::Load(3);
    Step();
    // Only Stage is counted, although the kept object is still alive.
    EXPECT_EQ(engine::Scenes::Count(), 1);
    EXPECT_EQ(engine::Scenes::Active().Name(), "Stage");
    EXPECT_NE(engine::FindGameObject("Kept"), nullptr);
    EXPECT_EQ(engine::FindGameObject("Boot"), nullptr);
}

TEST_F(Scenes, RoutineWaitingOnALoadResumesAfterItCompletes) {
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<LoadWaiter>();
    Step();  // frame 1
    // The expected 2 needs the load to be requested here, while the frame count is still 1; a body
    // first run inside the next Step would ask in frame 2 and resume in 3.
    waiter->StartRoutine(waiter->Run());
    Step();  // frame 2: the load completes at the start of the routines phase; the waiter resumes in that phase
    EXPECT_EQ(waiter->resumedAt, 2);
    EXPECT_TRUE(engine::Scenes::ByName("Main").IsLoaded());
}

} // namespace
