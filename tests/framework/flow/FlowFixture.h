#pragma once
// A small game of our own for the flow tests: the start-up, main interface and main scenes, `stages` stage scenes
// ("StageN", each with a root "StageNRoot"), and the templates the start-up copies, all in a temporary content
// folder. `Boot` loads scene 0 as the executable does; frames are then stepped as usual.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "framework/flow/GameBehaviour.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/shell/CGame.h"
#include "support/EngineTest.h"

namespace flowtest {

inline constexpr const char* kStartup = R"({"objects": [
  {"name": "StudioRoot", "components": [{"type": "GameManager"}], "children": [
    {"name": "DeviceManager", "components": [{"type": "DeviceManager"}]},
    {"name": "Logo", "components": [{"type": "LogoScreen"}]}]},
  {"name": "Loader", "components": [{"type": "Loader"}]}]})";

inline constexpr const char* kMainUI = R"({"objects": [
  {"name": "UIRoot", "children": [
    {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Canvas", "fields": {"renderMode": "Camera"}}, {"type": "GraphicRaycaster"},
                    {"type": "CanvasBehaviour", "fields": {"nDepth": "UI"}}]}]}]})";

inline constexpr const char* kApplication = R"({"name": "Application",
  "components": [{"type": "ApplicationBehaviour"}],
  "children": [
    {"name": "Game", "components": [{"type": "CGame"}]},
    {"name": "MessageQueue", "components": [{"type": "CMessageQueue"}]},
    {"name": "Touch", "components": [{"type": "ProcBehaviour"}]},
    {"name": "Play", "components": [{"type": "PlayBehaviour"}]}]})";

inline constexpr const char* kOverlay = R"({"name": "CaptureSceneChanger",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "CaptureSceneChanger"}],
  "children": [{"name": "Capture", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                "components": [{"type": "RawImage", "fields": {"color": [1, 1, 1, 0], "raycastTarget": false}}]}]})";

class FlowTest : public testsupport::EngineTest {
protected:
    /// Writes the game with `stages` stage scenes; `startup` replaces the start-up scene's text.
    void WriteGame(int stages, const std::string& startup = kStartup) {
        std::string list = R"(["Startup", "MainUI", "Main")";
        for (int i = 1; i <= stages; ++i) {
            const std::string name = "Stage" + std::to_string(i);
            list += ", \"" + name + "\"";
            dir.Write("content/scenes/" + name + ".json", R"({"objects": [{"name": ")" + name + R"(Root"}]})");
        }
        list += "]";
        dir.Write("content/scenes/build.json", list);
        dir.Write("content/scenes/Startup.json", startup);
        dir.Write("content/scenes/MainUI.json", kMainUI);
        dir.Write("content/scenes/Main.json", R"({"objects": [{"name": "MainRoot"}]})");
        dir.Write("content/templates/Application.json", kApplication);
        dir.Write("content/templates/Scene.json", R"({"name": "Scene"})");
        dir.Write("content/templates/CaptureSceneChanger.json", kOverlay);
        dir.Write("content/templates/RewardInitialize.json",
                  R"({"name": "RewardInitialize", "components": [{"type": "RewardInitialize"}]})");
        engine::Resources::SetRoot(dir.Str());
        std::string error;
        ASSERT_TRUE(engine::Scenes::ReadBuildList(dir.Str() + "/content", error)) << error;
    }
    /// Opens scene 0 as the executable does before its first frame.
    static void Boot() { ASSERT_TRUE(engine::Scenes::LoadFirstScene()); }
    /// Steps until the stage scene of `buildIndex` is the active scene and the overlay is gone; false after
    /// `limit` frames.
    static bool RunUntilStage(int buildIndex, int limit = 60);

    /// The game controller under the application root, or none.
    static CGame* Game() {
        ApplicationBehaviour* root = ApplicationBehaviourBase::Get();
        return root ? root->Game.Get() : nullptr;
    }
    /// Build indices of the open scenes, in opening order.
    static std::vector<int> OpenScenes() {
        std::vector<int> out;
        for (int i = 0; i < engine::Scenes::Count(); ++i) out.push_back(engine::Scenes::At(i).BuildIndex());
        return out;
    }

    testsupport::TempDir dir;
};

} // namespace flowtest
