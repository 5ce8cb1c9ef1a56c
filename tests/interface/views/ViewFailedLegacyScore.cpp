// The older failed view keeps the higher of the stored best score and the player controller's score, shows both
// with their leading blank, and stops the game clock while it is open. The shipped "Failed" template does not carry
// it (it would stop the game behind every failure), so these tests open a "Failed" template of their own.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "gameplay/controllers/PlayerController.h"
#include "interface/InterfaceFixture.h"
#include "interface/views/ViewFailedLegacy.h"
#include "support/EngineTest.h"

namespace {

// Runs the legacy failed view against a temporary content root. SetUp writes this template there,
// links the rest of the shipped content beside it and points Resources at the result, so opening
// "Failed" by name yields the legacy view. The tests drive that view through its static ON,
// ONAndDelay and OFF, step frames in between, and read back the labels, the stored best score and
// the time scale. The resource root and the time scale are global, so TearDown puts both back.
constexpr const char* kLegacyTemplate = R"({"name": "Failed", "layer": "UI",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "ViewFailedLegacy", "fields": {
      "m_best_score": {"ref": "Failed/Best", "type": "Text"}, "m_score": {"ref": "Failed/Score", "type": "Text"}}}],
  "children": [
    {"name": "Score", "layer": "UI", "rect": {"sizeDelta": [600, 90]}, "components": [{"type": "Text"}]},
    {"name": "Best", "layer": "UI", "rect": {"sizeDelta": [600, 90]}, "components": [{"type": "Text"}]}]})";

class ViewFailedLegacyScore : public uitest::InterfaceTest {
protected:
    testsupport::TempDir root;
    std::string savedRoot;
    void SetUp() override {
        InterfaceTest::SetUp();
        // The shipped content, but for the failed view's template.
        const std::filesystem::path shipped = engine::Resources::ContentFolder();
        // SetRoot takes the folder that holds "content", hence the parent path. It has to be read
        // before the root is switched below.
        savedRoot = shipped.parent_path().string();
        // Written before the links are made, because they are created inside this content folder.
        root.Write("content/templates/Failed.json", kLegacyTemplate);
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            const std::filesystem::path link = root.Path() / "content" / entry.path().filename();
            // The "templates" folder is a real one here and must not be linked over. A link can
            // already exist when a test calls SetUp again on the same fixture, since the temporary
            // folder lives as long as the fixture does.
            if (entry.path().filename() == "templates" || std::filesystem::is_symlink(link)) continue;
            std::filesystem::create_directory_symlink(entry.path(), link);
        }
        engine::Resources::SetRoot(root.Str());
        engine::Resources::ClearCache();
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
    }
    void TearDown() override {
        // A view left open holds the scale at 0, which would freeze game time for the next test.
        engine::Time::SetTimeScale(1.0f);
        InterfaceTest::TearDown();
        engine::Resources::SetRoot(savedRoot);
        engine::Resources::ClearCache();
    }
};

TEST_F(ViewFailedLegacyScore, TheBestScoreOnlyGrows) {
    struct Case {
        int best;
        int score;
        const char* bestText;
        const char* scoreText;
        int stored;
    };
    // With 120 stored, a score of 90 leaves the best at 120, while 150 replaces it both on the
    // label and in the preferences.
    for (const Case c :
         {Case{120, 90, " BEST : 120", " SCORE : 90", 120}, Case{120, 150, " BEST : 150", " SCORE : 150", 150}}) {
        SCOPED_TRACE("best " + std::to_string(c.best) + ", score " + std::to_string(c.score));
        TearDown();
        SetUp();
        // The stored best and the controller must be in place before ON, as the labels are checked
        // one frame after it.
        engine::Preferences::SetInt("BestScore", c.best);
        auto* controller = engine::GameObject::Create("Controller")->AddComponent<PlayerController>();
        controller->m_score = c.score;
        ViewFailedLegacy::ON();
        ViewFailedLegacy* view = ViewFailedLegacy::instance.Get();
        ASSERT_NE(view, nullptr);
        Step();
        ASSERT_TRUE(view->m_best_score && view->m_score);
        EXPECT_EQ(view->m_best_score->Content(), c.bestText);
        EXPECT_EQ(view->m_score->Content(), c.scoreText);
        EXPECT_EQ(engine::Preferences::GetInt("BestScore"), c.stored);
    }
}

TEST_F(ViewFailedLegacyScore, TheClockStopsWhileItIsOpen) {
    ViewFailedLegacy::ON();
    Step();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(ViewFailedLegacy::instance->m_score->Content(), " SCORE : 0") << "no controller counts as 0";
    ViewFailedLegacy* view = ViewFailedLegacy::instance.Get();
    ViewFailedLegacy::ON();
    Step();
    EXPECT_EQ(ViewFailedLegacy::instance.Get(), view) << "a live view is not opened twice";
    ViewFailedLegacy::OFF();
    Step();
    EXPECT_FALSE(ViewFailedLegacy::Is());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(ViewFailedLegacyScore, ADelayedOpeningIsQueuedOnce) {
    ViewFailedLegacy::ONAndDelay(0.5f);
    ViewFailedLegacy::ONAndDelay(0.5f);
    // At 60 frames a second this is 0.4 s, short of the 0.5 s delay; the next 12 frames bring it
    // to 0.6 s.
    Step(24);
    EXPECT_FALSE(ViewFailedLegacy::Is());
    Step(12);
    ASSERT_TRUE(ViewFailedLegacy::Is());
    ViewFailedLegacy::OFF();
    Step(60);
    EXPECT_FALSE(ViewFailedLegacy::Is()) << "the second call queued nothing";
}

} // namespace
