// Preparing an interface canvas: the interface camera found or made (orthographic, "UI" layer only, near -10,
// far 10, depth from the two editor values), the canvas switched to camera space, the safe-area child found or made
// and fitted to the screen's safe area, and the canvas list that answers which element lies under a screen point.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "interface/widgets/SafeAreaBehaviour.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Builds canvases in code, adds the canvas behaviour to them and checks what it has set up by the
// time AddComponent or activation returns. The helpers fix the order: canvas and ray caster first,
// then whatever a test prepares, then the behaviour, because its creation step works with what it
// finds on and below the object. The picking test reads the canvas list through static calls, and
// the safe-area test changes static screen state that TearDown puts back.
class InterfaceCanvas : public testsupport::EngineTest {
protected:
    // Screen size and insets are static, so values set by the safe-area test would otherwise carry
    // over into canvases made by a later test.
    void TearDown() override {
        engine::platform::Screen::ResetForTests();
        EngineTest::TearDown();
    }
    // A canvas object with its canvas and ray caster; `prepare` runs before the canvas behaviour is added.
    static CanvasBehaviour* MakeCanvas(const char* name, const std::function<void(GameObject*)>& prepare = nullptr,
                                       bool raycaster = true) {
        GameObject* object = GameObject::Create(name, true);
        object->AddComponent<engine::ui::Canvas>();
        if (raycaster) object->AddComponent<engine::ui::GraphicRaycaster>();
        if (prepare) prepare(object);
        return object->AddComponent<CanvasBehaviour>();
    }
    // With `rect` true the child carries a RectTransform. Callers that cast its Transform()
    // statically depend on that default.
    static GameObject* Child(GameObject* parent, const char* name, bool rect = true) {
        GameObject* child = GameObject::Create(name, rect);
        child->Transform()->SetParent(parent->Transform(), false);
        return child;
    }
    // Anchors from (0, 0) to (1, 1) with a size delta of zero make the panel as large as its
    // parent, so the screen's centre falls on it.
    static GameObject* FullScreenImage(CanvasBehaviour* canvas, const char* name) {
        GameObject* panel = Child(canvas->GameObject(), name);
        auto* rect = static_cast<engine::ui::RectTransform*>(panel->Transform());
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        panel->AddComponent<engine::ui::Image>();
        return panel;
    }
    // Searches direct children only, and returns unowned pointers that hold while the parent keeps
    // those children.
    static std::vector<GameObject*> ChildrenNamed(GameObject* parent, const std::string& name) {
        std::vector<GameObject*> out;
        for (const auto& c : parent->Children())
            if (c->Name() == name) out.push_back(c.get());
        return out;
    }
};

TEST_F(InterfaceCanvas, ACanvasWithoutCameraGetsAnOrthographicInterfaceCameraChild) {
    CanvasBehaviour* canvas = MakeCanvas("Canvas");
    GameObject* object = canvas->GameObject();
    const std::vector<GameObject*> made = ChildrenNamed(object, "Camera");
    // Counting the matches, rather than finding one, also catches a second camera being made.
    ASSERT_EQ(made.size(), 1u);
    auto* camera = made[0]->GetComponent<engine::render::Camera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(canvas->Camera(), nullptr);
    // Two objects are involved: canvas->Camera() is the camera behaviour, and its own Camera() is
    // the engine camera that the canvas must render through.
    EXPECT_EQ(canvas->Camera()->Camera(), camera);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_EQ(camera->NearClip(), -10.0f);
    EXPECT_EQ(camera->FarClip(), 10.0f);
    EXPECT_EQ(camera->ClearFlags(), engine::render::CameraClearFlags::DepthOnly);
    // The whole mask is compared, so one extra layer bit fails too. If the layer's index were 5,
    // the mask would have to be exactly 32.
    EXPECT_EQ(camera->CullingMask(), 1u << engine::Layers::NameToLayer("UI")) << "the interface layer only";
    EXPECT_EQ(made[0]->Transform()->LocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(canvas->Canvas()->RenderMode(), engine::ui::RenderMode::Camera);
    EXPECT_EQ(canvas->Canvas()->WorldCamera(), camera);
    EXPECT_EQ(canvas->GraphicRaycaster(), object->GetComponent<engine::ui::GraphicRaycaster>());
}

TEST_F(InterfaceCanvas, TheCameraDepthIsTheOffsetPlusTheCanvasDepth) {
    // Editor values are in place before the creation step: the object stays inactive until they are set.
    struct Case {
        CanvasDepth depth;
        int offset;
        float expected;
    };
    // The expected depths pin the enum's numeric values: CONTENT_UI with offset 2 gives 7, so it
    // counts as 5, and BACKGROUND with offset -1 gives -11, so it counts as -10.
    const std::vector<Case> cases = {{CanvasDepth::UI, 0, 10}, {CanvasDepth::CONTENT_UI, 2, 7},
                                     {CanvasDepth::BACKGROUND, -1, -11}, {CanvasDepth::NOTHING, 0, 0}};
    for (const Case& c : cases) {
        GameObject* object = GameObject::Create("Canvas", true);
        object->SetActive(false);  // creation steps wait for activation
        object->AddComponent<engine::ui::Canvas>();
        auto* canvas = object->AddComponent<CanvasBehaviour>();
        canvas->nDepth = c.depth;
        canvas->nDepthOffset = c.offset;
        // Activation runs the creation step, which reads both depth values. Setting them after
        // this line would come too late for the check below.
        object->SetActive(true);
        ASSERT_NE(canvas->Camera(), nullptr);
        EXPECT_EQ(canvas->Camera()->Camera()->Depth(), c.expected) << static_cast<int>(c.depth) << "+" << c.offset;
    }
}

TEST_F(InterfaceCanvas, AnEngineCameraBelowTheCanvasGetsTheRigInsteadOfANewCamera) {
    engine::render::Camera* existing = nullptr;
    // The child is named "Eye" and not "Camera", so the behaviour has to find it by its component.
    // The lambda runs before the behaviour is added, which is what makes the camera visible to the
    // creation step.
    CanvasBehaviour* canvas = MakeCanvas("Canvas", [&](GameObject* object) {
        GameObject* eye = Child(object, "Eye", false);
        existing = eye->AddComponent<engine::render::Camera>();
    });
    EXPECT_TRUE(ChildrenNamed(canvas->GameObject(), "Camera").empty());
    ASSERT_NE(canvas->Camera(), nullptr);
    // The camera behaviour must sit on the same object as the camera that was found.
    EXPECT_EQ(canvas->Camera()->GameObject(), existing->GameObject());
    EXPECT_EQ(canvas->Canvas()->WorldCamera(), existing);
    // An existing camera is reconfigured as well, not merely adopted.
    EXPECT_TRUE(existing->Orthographic());
}

TEST_F(InterfaceCanvas, TheSafeAreaChildIsFoundOrMadeOnceAndStretched) {
    SafeAreaBehaviour* authored = nullptr;
    CanvasBehaviour* withOne = MakeCanvas("Authored", [&](GameObject* object) {
        GameObject* area = Child(object, "MySafeArea");
        auto* rect = static_cast<engine::ui::RectTransform*>(area->Transform());
        // Anchor and scale start out wrong on purpose, so the checks below show that an authored
        // area is reset and not just recorded.
        rect->SetAnchorMin({0.2f, 0.2f});
        rect->SetLocalScale({2, 2, 2});
        authored = area->AddComponent<SafeAreaBehaviour>();
    });
    EXPECT_EQ(withOne->SafeArea(), authored);
    // The authored child has a different name, which shows that the search goes by component and
    // not by name.
    EXPECT_TRUE(ChildrenNamed(withOne->GameObject(), "SafeArea").empty()) << "no second one";
    auto* rect = authored->Transform();
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->LocalScale(), engine::Vector3::One());

    CanvasBehaviour* without = MakeCanvas("Bare");
    const std::vector<GameObject*> made = ChildrenNamed(without->GameObject(), "SafeArea");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(without->SafeArea(), made[0]->GetComponent<SafeAreaBehaviour>());
}

TEST_F(InterfaceCanvas, TheSafeAreaLeavesOutTheUnsafeBordersAsTheOrientationSays) {
    using engine::platform::Screen;
    struct Case {
        const char* name;
        int width, height;
        float left, bottom, right, top;  // insets in pixels
        Vector2 offsetMin, offsetMax;    // expected, in canvas units (the bare canvas has scale factor 1)
    };
    // In portrait the offsets are (left, bottom) and (-right, -top): insets 10, 40, 20, 80 give
    // (10, 40) and (-20, -80). In landscape each axis uses its larger inset on both sides: max(80,
    // 0) = 80 across and max(0, 30) = 30 up and down, giving (80, 30) and (-80, -30).
    const std::vector<Case> cases = {
        {"upright portrait keeps each inset", 1080, 2340, 0, 100, 0, 0, {0, 100}, {0, 0}},
        {"portrait with all four", 1080, 2340, 10, 40, 20, 80, {10, 40}, {-20, -80}},
        {"landscape mirrors the larger side and end", 2340, 1080, 80, 0, 0, 30, {80, 30}, {-80, -30}},
    };
    for (const Case& c : cases) {
        // Size and insets must be in place before the canvas is made. The offsets are read without
        // a Step, so the fitting has to happen during creation.
        Screen::SetSize(c.width, c.height);
        Screen::SetSafeAreaInsets(c.left, c.bottom, c.right, c.top);
        CanvasBehaviour* canvas = MakeCanvas(c.name);
        auto* rect = canvas->SafeArea()->Transform();
        EXPECT_EQ(rect->OffsetMin(), c.offsetMin) << c.name;
        EXPECT_EQ(rect->OffsetMax(), c.offsetMax) << c.name;
    }
}

TEST_F(InterfaceCanvas, PickAsksTheCanvasesInTheOrderTheyWereRegistered) {
    const Vector2 centre(engine::platform::Screen::Width() / 2.0f, engine::platform::Screen::Height() / 2.0f);
    EXPECT_EQ(CanvasBehaviour::Pick(centre), nullptr) << "no canvas";

    CanvasBehaviour* noCaster = MakeCanvas("NoCaster", nullptr, false);
    FullScreenImage(noCaster, "Unpickable");
    EXPECT_EQ(CanvasBehaviour::Pick(centre), nullptr) << "a canvas without ray caster is skipped";

    CanvasBehaviour* first = MakeCanvas("First");
    GameObject* firstPanel = FullScreenImage(first, "FirstPanel");
    CanvasBehaviour* second = MakeCanvas("Second");
    FullScreenImage(second, "SecondPanel");
    second->Camera()->Camera()->SetDepth(50);  // drawn on top: still the first registered decides (deliberate)
    EXPECT_EQ(CanvasBehaviour::Pick(centre), firstPanel);

    // The canvas without a ray caster is listed too; Pick passes over it, but it still counts
    // here.
    ASSERT_EQ(CanvasBehaviour::GetList().size(), 3u);
    engine::Destroy(first->GameObject());
    // Destruction is deferred, so the list is read after a frame has run. With the first canvas
    // gone, the next registered one that can be picked answers.
    Step();
    EXPECT_EQ(CanvasBehaviour::GetList().size(), 2u);
    ASSERT_NE(CanvasBehaviour::Pick(centre), nullptr);
    EXPECT_EQ(CanvasBehaviour::Pick(centre)->Name(), "SecondPanel");
}

} // namespace
