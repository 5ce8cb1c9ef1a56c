// The transition overlay: opened under the interface canvas, it captures the screen in the next interface pass,
// runs its target once and waits as a still image; closed, it fades out on game time and removes itself with its
// capture texture. One overlay is current at a time; requests meanwhile are dropped.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "framework/FrameworkFixture.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/shell/PlayBehaviour.h"
#include "framework/transition/CaptureSceneChanger.h"
#include "framework/transition/SceneChanger.h"

namespace {

using fwtest::Call;
using fwtest::Names;

// A temporary content folder holds this overlay template, and SceneChanger::Begin creates the
// overlay from it under the play root's canvas. The probe's callbacks record themselves in the
// call list as a name and the number of steps taken so far, so "A@1" ran during the first step. A
// test drives the order Begin, Step for the capture, End, then more steps for the fade. The image
// starts with alpha 0, so the overlay shows nothing until it has a capture. Overlays and textures
// that are expected to disappear are held by engine::Ref, which tests false once its object is
// destroyed.
constexpr const char* kOverlay = R"({
  "name": "CaptureSceneChanger",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "CaptureSceneChanger"}],
  "children": [{"name": "Capture", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                "components": [{"type": "RawImage", "fields": {"color": [1, 1, 1, 0], "raycastTarget": false}}]}]
})";

class SceneTransition : public testsupport::EngineTest {
protected:
    // The template must be in the folder before a test calls Begin, and the resource root must
    // point at that folder, or Begin finds no overlay and changes at once.
    void SetUp() override {
        EngineTest::SetUp();
        dir.Write("content/templates/CaptureSceneChanger.json", kOverlay);
        engine::Resources::SetRoot(dir.Str());
        probe = fwtest::MakeProbe(calls);
    }
    // The play root with its interface canvas, as the start-up leaves them.
    CanvasBehaviour* PlayRootWithCanvas() {
        engine::GameObject* object = engine::GameObject::Create("Canvas", true);
        object->AddComponent<engine::ui::Canvas>();
        canvas = object->AddComponent<CanvasBehaviour>();
        // Begin finds its parent through this uiCanvas link; a canvas object that is not linked to
        // the play root would not be enough.
        engine::GameObject::Create("Play")->AddComponent<PlayBehaviour>()->uiCanvas = canvas;
        return canvas;
    }
    // Null means either that no overlay is current or that the current one is of another type.
    static CaptureSceneChanger* Current() { return dynamic_cast<CaptureSceneChanger*>(SceneChanger::Current()); }

    testsupport::TempDir dir;
    // Null until PlayRootWithCanvas has run, so tests can also cover a start without a canvas.
    CanvasBehaviour* canvas = nullptr;
    fwtest::CallProbe* probe = nullptr;
    std::vector<Call> calls;
};

TEST_F(SceneTransition, TheOverlayCapturesInTheNextInterfacePassAndThenCallsBackOnce) {
    PlayRootWithCanvas();
    const engine::BoxPtr w = engine::Box::Of(3);
    const engine::BoxPtr l = engine::Box::Of(true);
    SceneChanger::Begin(probe->A(), w, l);
    CaptureSceneChanger* overlay = Current();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Transform()->Parent(), canvas->Transform());
    ASSERT_NE(overlay->Image(), nullptr);
    EXPECT_EQ(overlay->Image()->Texture(), nullptr);
    EXPECT_TRUE(calls.empty()) << "not before the capture";

    Step();
    ASSERT_EQ(Names(calls), (std::vector<std::string>{"A@1"}));
    // The two boxes given to Begin travel through the overlay's stored callback and reach the
    // target unchanged.
    EXPECT_EQ(calls[0].w, w);
    EXPECT_EQ(calls[0].l, l);
    engine::render::Texture2D* capture = overlay->Image()->Texture();
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->Width(), engine::platform::Screen::Width());
    EXPECT_EQ(capture->Height(), engine::platform::Screen::Height());
    // The template's alpha of 0 has become 1: the captured image now covers the canvas.
    EXPECT_EQ(overlay->Image()->Color(), engine::Color(1, 1, 1, 1));
    EXPECT_FALSE(overlay->Enabled()) << "the still image waits";
    EXPECT_EQ(overlay->StoredCallback()->IsSet(), false) << "invoked and cleared";

    // Without End no fade starts, however much time passes: after 30 more frames the alpha is
    // still 1 and the target has not run again.
    Step(30);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(Current(), overlay) << "it stays until it is closed";
    EXPECT_EQ(overlay->Image()->Color().a, 1.0f);
}

TEST_F(SceneTransition, WithoutACaptureTextureTheChangeStillRunsAndTheOverlayFadesAndLeaves) {
    // A screen too large for a texture: the capture cannot be made.
    engine::platform::Screen::SetSize(20000, 20000);
    PlayRootWithCanvas();
    engine::Log::Capture log;
    SceneChanger::Begin(probe->A(), nullptr, nullptr);
    const engine::Ref<CaptureSceneChanger> overlay = Current();
    ASSERT_TRUE(overlay);
    Step();
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"A@1"})) << "the target runs without a capture";
    EXPECT_EQ(overlay->Image()->Texture(), nullptr);
    EXPECT_EQ(log.Count("could not be captured"), 1u);
    EXPECT_FALSE(overlay->Enabled());

    SceneChanger::End();
    // End enables the component again, and that must lead into the fade. A second capture attempt
    // here would call the target twice.
    Step(3);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(calls.size(), 1u) << "enabled again, it does not capture nor run its target a second time";
    EXPECT_LT(overlay->Image()->Color().a, 1.0f) << "it fades";
    // With the three frames above this makes 23, past the 20 frames a fade lasts.
    Step(20);
    EXPECT_FALSE(overlay) << "and leaves the screen";
    EXPECT_EQ(SceneChanger::Current(), nullptr);
}

TEST_F(SceneTransition, ARequestWhileAnOverlayIsCurrentIsDroppedWithItsCallback) {
    PlayRootWithCanvas();
    SceneChanger::Begin(probe->A(), nullptr, nullptr);
    SceneChanger::Begin(probe->B(), nullptr, nullptr);
    // The second Begin creates no overlay at all, so B has nowhere to be stored and is lost
    // instead of running later.
    EXPECT_EQ(engine::FindObjectsOfType<CaptureSceneChanger>().size(), 1u);
    Step(3);
    SceneChanger::Begin(probe->C(), nullptr, nullptr);  // still current: the still image is up
    Step(3);
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"A@1"}));
}

TEST_F(SceneTransition, ClosedTheStillImageFadesOnGameTimeAndTheOverlayGoesWithItsTexture) {
    struct Case {
        float power;
        float alphaAfterTenFrames;  // 1 - sin((10 / 20) ^ power x pi / 2)
    };
    // At half time, power 2 gives 0.5 ^ 2 = 0.25 and an alpha of 1 - sin(22.5 degrees), about
    // 0.617. Power 1 gives 1 - sin(45 degrees), about 0.293, so a higher power keeps the image
    // visible longer at first.
    const std::vector<Case> cases = {{2.0f, 1.0f - std::sin(0.25f * std::numbers::pi_v<float> / 2)},
                                     {1.0f, 1.0f - std::sin(0.5f * std::numbers::pi_v<float> / 2)}};
    PlayRootWithCanvas();
    for (const Case& c : cases) {
        // The second round can begin only because End cleared the current overlay in the first;
        // otherwise this request would be dropped.
        SceneChanger::Begin(probe->A(), nullptr, nullptr);
        const engine::Ref<CaptureSceneChanger> overlay = Current();
        overlay->fPower = c.power;
        Step();
        // Held by a Ref so that the check at the end can tell that the texture was destroyed along
        // with the overlay.
        const engine::Ref<engine::render::Texture2D> capture = overlay->Image()->Texture();
        ASSERT_TRUE(capture);

        SceneChanger::End();
        EXPECT_EQ(SceneChanger::Current(), nullptr) << "room for the next request at once";
        EXPECT_TRUE(overlay->Enabled());
        Step(10);
        ASSERT_TRUE(overlay);
        // fTime is the share of the fade that has passed: each frame adds 1/20, so ten frames give
        // 0.5.
        EXPECT_NEAR(overlay->fTime, 0.5f, 1e-4f);
        EXPECT_NEAR(overlay->Image()->Color().a, c.alphaAfterTenFrames, 1e-3f) << "power " << c.power;
        EXPECT_EQ(overlay->Image()->Color().r, 1.0f);
        // 10 + 12 = 22 frames, two more than the fade needs.
        Step(12);
        EXPECT_FALSE(overlay) << "gone once the fade is done";
        EXPECT_FALSE(capture) << "the capture texture goes with it";
    }
}

TEST_F(SceneTransition, ANewTransitionMayStartWhileTheLastOneFades) {
    PlayRootWithCanvas();
    SceneChanger::Begin(probe->A(), nullptr, nullptr);
    Step();
    const engine::Ref<CaptureSceneChanger> fading = Current();
    SceneChanger::End();
    Step(3);
    // The first overlay is only 3 frames into its 20-frame fade, but it stopped being current at
    // End, so this request is accepted.
    SceneChanger::Begin(probe->B(), nullptr, nullptr);
    ASSERT_NE(Current(), nullptr);
    EXPECT_NE(Current(), fading.Get());
    Step();
    // B runs in the fifth step: one for the first capture, three of fading and one for its own
    // capture.
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"A@1", "B@5"}));
    // Long enough for the first fade to finish; the second overlay was never closed, so it has to
    // remain.
    Step(30);
    EXPECT_FALSE(fading);
    EXPECT_NE(Current(), nullptr) << "each overlay goes by itself";
}

TEST_F(SceneTransition, ACallbackThatClosesTheOverlayAtOnceLeavesItFading) {
    // A change that completes inside the capture's target ends the transition there; the capture must not undo it.
    PlayRootWithCanvas();
    // End now runs inside the target, in the middle of the capture pass. If the capture switched
    // the component off after its callback returned, the fade would never advance and the overlay
    // would stay on screen.
    probe->during = [](const std::string&) { SceneChanger::End(); };
    SceneChanger::Begin(probe->A(), nullptr, nullptr);
    const engine::Ref<CaptureSceneChanger> overlay = Current();
    Step();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->Enabled());
    Step(25);
    EXPECT_FALSE(overlay);
}

TEST_F(SceneTransition, SetWithoutCallbackKeepsTheStoredOneAndOffBeforeTheCaptureChangesNothing) {
    PlayRootWithCanvas();
    const engine::BoxPtr w = engine::Box::Of(1);
    SceneChanger::Begin(probe->A(), w, nullptr);
    CaptureSceneChanger* overlay = Current();
    // An empty callback makes Set ignore the arguments that come with it too: the box of 2 is
    // dropped and the box of 1 from Begin stays with A.
    overlay->Set(static_cast<SceneIndex>(-1), engine::Callback(), engine::Box::Of(2), nullptr);
    ASSERT_TRUE(overlay->StoredCallback()->IsSet());
    EXPECT_EQ(overlay->StoredCallback()->wParam, w) << "the old arguments stay";
    // Before the capture OFF has to leave the component enabled, or the next step would neither
    // capture nor run A.
    overlay->OFF();
    EXPECT_TRUE(overlay->Enabled());
    Step();
    ASSERT_EQ(Names(calls), (std::vector<std::string>{"A@1"}));
    EXPECT_EQ(calls[0].w, w);
    EXPECT_NE(overlay->Image()->Texture(), nullptr);
}

TEST_F(SceneTransition, AnOverlayWithASceneLoadsItAfterTheCapture) {
    dir.Write("content/scenes/build.json", R"(["Zero", "One"])");
    dir.Write("content/scenes/Zero.json", R"({"objects": []})");
    dir.Write("content/scenes/One.json", R"({"objects": [{"name": "OneRoot"}]})");
    std::string error;
    // The build list gives scenes their indices by position, so it must be read before any load:
    // "Zero" is 0 and "One" is 1.
    ASSERT_TRUE(engine::Scenes::ReadBuildList(dir.Str() + "/content", error)) << error;
    ASSERT_TRUE(engine::Scenes::LoadFirstScene());
    fwtest::MakeRoot();
    PlayRootWithCanvas();
    SceneChanger::Begin(probe->A(), nullptr, nullptr);
    // Set adds a scene to the waiting overlay. The callback is empty, so A stays stored and is
    // handed on to the load of scene 1.
    Current()->Set(static_cast<SceneIndex>(1), engine::Callback(), nullptr, nullptr);
    Step(3);
    ASSERT_EQ(calls.size(), 1u) << "the stored callback rides on the load";
    // A was begun with a null argument; after a load it receives the loaded scene, boxed, as w
    // instead.
    ASSERT_TRUE(engine::Box::IsExactly<engine::Scene>(calls[0].w));
    EXPECT_EQ(engine::Box::As<engine::Scene>(calls[0].w).BuildIndex(), 1);
    EXPECT_TRUE(engine::Box::As<engine::Scene>(calls[0].w).IsLoaded());
}

TEST_F(SceneTransition, WithoutTheOverlayOrACanvasTheChangeStillHappensAtOnce) {
    // No canvas yet.
    engine::Log::Capture log;
    SceneChanger::Begin(probe->A(), nullptr, nullptr);
    // The zero shows that A ran inside Begin itself, before any step.
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"A@0"}));
    EXPECT_EQ(SceneChanger::Current(), nullptr);
    EXPECT_EQ(log.Count("changing at once"), 1u);

    // A canvas, but no template.
    testsupport::TempDir empty;
    engine::Resources::SetRoot(empty.Str());
    // The cache must go along with the old root, or a template already loaded from there could
    // still be found.
    engine::Resources::ClearCache();
    PlayRootWithCanvas();
    SceneChanger::Begin(probe->B(), nullptr, nullptr);
    // With a canvas but no template Begin again runs its target inside the call, and no overlay
    // becomes current.
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"A@0", "B@0"}));
    EXPECT_EQ(SceneChanger::Current(), nullptr);
}

} // namespace
