// The start count starts play when its object is destroyed at the end of its count, but not when it goes with its
// unloading scene; destroying it during play changes nothing.

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "gameplay/stage/GenericStageBehaviour.h"
#include "framework/lifetime/DestroyBehaviour.h"
#include "interface/InterfaceFixture.h"
#include "interface/StageProbe.h"
#include "interface/level/StartCountBehaviour.h"

namespace {

// Destroys the start count in different ways and counts how often the stage is asked to start. The
// first tests build stage and count by hand and let a delayed destroy act as the end of the count;
// the later ones load both from a scene, because only there can the count go together with its
// scene. In each case the request comes from the count's destruction, so a frame must pass before
// the result is read.
class StartCountStart : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
        stage = engine::GameObject::Create("Stage")->AddComponent<uitest::StageProbe>();
        engine::GameObject* count = engine::GameObject::Create("StartCount");
        startCount = count->AddComponent<StartCountBehaviour>();
        count->AddComponent<DestroyBehaviour>()->delay = 3.0f;
        Step();
    }
    uitest::StageProbe* stage = nullptr;
    StartCountBehaviour* startCount = nullptr;
};

TEST_F(StartCountStart, TheEndOfTheCountStartsPlay) {
    EXPECT_EQ(StartCountBehaviour::Get(), startCount);
    // At 60 frames a second the 3 s delay is 180 frames. With the set-up's step this makes 171,
    // just short of the end; the next 15 reach 186, past it.
    Step(170);
    EXPECT_FALSE(stage->IsPlay());
    Step(15);
    EXPECT_EQ(StartCountBehaviour::Get(), nullptr);
    EXPECT_TRUE(stage->IsPlay());
    EXPECT_EQ(stage->starts, 1);
}

TEST_F(StartCountStart, DestroyingItDuringPlayDoesNothingMore) {
    // Play is started directly, which is the first request; the count's destruction makes the
    // second, and the stage must stay in play.
    ASSERT_TRUE(stage->OnStart());
    engine::Destroy(startCount->GameObject());
    Step();
    EXPECT_EQ(stage->starts, 2) << "asked once more";
    EXPECT_TRUE(stage->IsPlay());
    EXPECT_FALSE(stage->IsClear());
}

// A stage scene loaded from the build list beside a scene that stays: the count either ends by itself or goes with
// its unloading scene.
class CountingStage : public GenericStageBehaviour {
public:
    // Static, because the stage object is destroyed with its scene and the number is read
    // afterwards; the set-up resets it for each round.
    inline static int starts = 0;
    bool OnStart() override {
        ++starts;
        return GenericStageBehaviour::OnStart();
    }
};

class StartCountInScene : public testsupport::EngineTest {
protected:
    testsupport::TempDir dir;
    void SetUp() override {
        EngineTest::SetUp();
        CountingStage::starts = 0;
        // The order in this list gives the build indices: Boot is 0 and loads first, Stage is 1
        // and is loaded beside it.
        dir.Write("content/scenes/build.json", R"(["Boot", "Stage"])");
        dir.Write("content/scenes/Boot.json", R"({"objects": [{"name": "Keep"}]})");
        dir.Write("content/scenes/Stage.json", R"({"objects": [{"name": "StartCount", "components": [{"type":
            "StartCountBehaviour"}]}, {"name": "Stage", "components": [{"type": "CountingStage"}]}]})");
        engine::Resources::SetRoot(dir.Str());
        std::string error;
        ASSERT_TRUE(engine::Scenes::ReadBuildList(dir.Str() + "/content", error)) << error;
        ASSERT_TRUE(engine::Scenes::LoadFirstScene());
        Step();
        ASSERT_TRUE(engine::Scenes::LoadAsync(1));
        Step(2);
        ASSERT_NE(StartCountBehaviour::Get(), nullptr);
    }
};

TEST_F(StartCountInScene, OnlyACountEndingInAStayingSceneStartsPlay) {
    for (const bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "the scene unloads" : "the count ends");
        // The framework has already run the set-up once, so each round tears that down and builds
        // a fresh pair of scenes; the last round is torn down by the framework.
        TearDown();
        SetUp();
        if (unload)
            ASSERT_TRUE(engine::Scenes::UnloadAsync(engine::Scenes::ByBuildIndex(1)));
        else
            engine::Destroy(StartCountBehaviour::Get()->GameObject());
        // The count is gone in both rounds, so only the number of requests tells them apart: one
        // when it ends by itself, none when its scene unloads.
        Step(2);
        EXPECT_EQ(StartCountBehaviour::Get(), nullptr);
        EXPECT_EQ(CountingStage::starts, unload ? 0 : 1);
    }
}

TEST_F(StartCountInScene, QuittingDoesNotStartPlay) {
    StartCountBehaviour* count = StartCountBehaviour::Get();
    // The quit notice is given by hand before the destruction; after it the count must go without
    // asking the stage to start.
    count->OnApplicationQuit();
    engine::Destroy(count->GameObject());
    Step();
    EXPECT_EQ(CountingStage::starts, 0);
}

} // namespace

// Makes the test's stage known as a component with its base type, so that Stage.json can name it.
SCOPESHOT_COMPONENT(CountingStage, GenericStageBehaviour) {}
