// Level labels name the current level, refresh themselves when shown and stand in the list the stage refreshes at
// its first frame for as long as they live.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/MeshText.h"
#include "framework/flow/GameBehaviour.h"
#include "interface/InterfaceFixture.h"
#include "interface/StageProbe.h"
#include "interface/level/StageLevel.h"

namespace {

// Creates labels, changes the stage index and checks which events rewrite their text. A label
// writes its text when it is shown; after that, a new stage's first frame goes through the static
// list and refreshes the labels in it. The index is static and outlives a test, so it is saved
// first and put back at the end.
class LevelLabels : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        savedIndex = GameBehaviour::stageIndex;
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
    }
    void TearDown() override {
        GameBehaviour::stageIndex = savedIndex;
        InterfaceTest::TearDown();
    }
    static StageLevel* MakeLabel(const char* name) {
        engine::GameObject* g = engine::GameObject::Create(name, true);
        // The text component goes on first, so that the label finds it when it is added and shown.
        g->AddComponent<engine::ui::MeshText>();
        return g->AddComponent<StageLevel>();
    }
    static bool Listed(const StageLevel* label) {
        // Compares bare addresses, because the label asked about may already be destroyed.
        return std::any_of(StageLevel::Levels.begin(), StageLevel::Levels.end(),
                           [label](const engine::Ref<StageLevel>& l) { return l.Raw() == label; });
    }
    std::int32_t savedIndex = 0;
};

TEST_F(LevelLabels, TheStageRefreshesEveryLiveLabelHiddenOrShown) {
    GameBehaviour::stageIndex = 0;
    StageLevel* shown = MakeLabel("Shown");
    StageLevel* hidden = MakeLabel("Hidden");
    StageLevel* gone = MakeLabel("Gone");
    EXPECT_EQ(shown->m_text->Content(), "LEVEL 1") << "a label refreshes when it is shown";
    hidden->GameObject()->SetActive(false);
    engine::Destroy(gone->GameObject());
    Step();
    EXPECT_FALSE(Listed(gone));
    EXPECT_TRUE(Listed(hidden));

    GameBehaviour::stageIndex = 2;
    const std::string expected = "LEVEL " + std::to_string(GameBehaviour::GetCombineLevelNumber(false));
    // If the new text equalled the old one, the checks below would pass without any refresh.
    ASSERT_NE(expected, "LEVEL 1");
    engine::GameObject::Create("Stage")->AddComponent<uitest::StageProbe>();
    // Changing the index rewrites nothing by itself; the stage's first frame in this step does.
    Step();
    EXPECT_EQ(shown->m_text->Content(), expected);
    EXPECT_EQ(hidden->m_text->Content(), expected) << "a hidden label is refreshed too";
}

TEST_F(LevelLabels, SetWritesTheTextAndALabelWithoutTextIgnoresIt) {
    StageLevel* label = MakeLabel("Label");
    label->Set("BONUS");
    EXPECT_EQ(label->m_text->Content(), "BONUS");
    // Without a text component `m_text` stays empty, and both calls must simply do nothing.
    StageLevel* bare = engine::GameObject::Create("Bare", true)->AddComponent<StageLevel>();
    bare->Set("BONUS");
    bare->Refresh();
    EXPECT_FALSE(bare->m_text);
}

} // namespace
