// The small gates around touch input: the queued input switch takes only a boxed flag, a receiver may touch only
// while no interface object is selected, the pointer counts as over the interface when it is over an interface
// object or one is selected, and the cheat key works only in the editor.

#include <gtest/gtest.h>

#include "engine/core/Box.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/flow/GameBehaviour.h"
#include "framework/input/InputState.h"
#include "framework/input/TouchBehaviour.h"
#include "support/EngineTest.h"

namespace {

using engine::input::Input;
using engine::input::InputEvent;
using engine::input::KeyCode;

// Sets up input, interface and editor state by hand and asks the gates for their answer. Input
// events are only queued, so a Step has to run before a gate can see them, while a change of
// selection shows without one. GateReceiver overrides nothing, so CanTouch answers as
// TouchBehaviour defines it. The input state and the editor flag are static and outlive a test,
// which is why the fixture puts them back.
class GateReceiver : public TouchBehaviour {};
SCOPESHOT_COMPONENT(GateReceiver, TouchBehaviour) {}

class InputGates : public testsupport::EngineTest {
protected:
    // The own state is reset first and the base teardown runs last. Without the reset, a key still
    // held or the editor flag left on by the cheat test would reach the next test.
    void TearDown() override {
        Input::Reset();
        engine::platform::Application::SetEditorForTests(false);
        EngineTest::TearDown();
    }
    /// A full-screen image on a canvas with a raycaster.
    static engine::GameObject* FullScreenImage() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas", true);
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        engine::GameObject* image = engine::GameObject::Create("Panel", true);
        image->Transform()->SetParent(canvas->Transform(), false);
        // The cast is unchecked: it relies on the object's transform already being a RectTransform
        // here, before the Image is added.
        auto* rect = static_cast<engine::ui::RectTransform*>(image->Transform());
        // Anchors at opposite corners with no extra size stretch the panel over its whole parent,
        // so a test may place the pointer anywhere on the screen and hit it.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        image->AddComponent<engine::ui::Image>();
        return image;
    }
};

TEST_F(InputGates, TheQueuedSwitchTakesOnlyABoxedFlag) {
    struct Case {
        engine::BoxPtr w;
        bool before, after;
    };
    // Both flag cases start from the opposite value, so the change proves the write. The null case
    // starts at true, so treating null as false would show.
    const Case cases[] = {
        {engine::Box::Of(false), true, false},
        {engine::Box::Of(true), false, true},
        {engine::Box::Of(0), false, false},  // an integer is no flag
        {nullptr, true, true},
    };
    for (const Case& c : cases) {
        InputState::enabled = c.before;
        InputState::funcSetEnabled(c.w, nullptr);
        EXPECT_EQ(InputState::enabled, c.after) << engine::Box::ToString(c.w);
    }
}

TEST_F(InputGates, TheInterfaceHoldsThePointerWhenUnderItOrSelected) {
    auto* receiver = engine::GameObject::Create("Receiver")->AddComponent<GateReceiver>();
    Step();
    EXPECT_FALSE(InputState::IsPointerOverUI()) << "no interface at all";
    EXPECT_TRUE(receiver->CanTouch());
    engine::GameObject* panel = FullScreenImage();

    Input::Queue(InputEvent::MouseMove({40, 40}));
    Step();
    EXPECT_TRUE(InputState::IsPointerOverUI()) << "over the panel";
    EXPECT_TRUE(receiver->CanTouch()) << "being over it selects nothing";

    panel->SetActive(false);
    // The frame lets the pointer state notice that the panel is gone. The check after it is an
    // assertion because the next positive answer must come from the selection alone.
    Step();
    ASSERT_FALSE(InputState::IsPointerOverUI());
    // The selected panel is inactive and no frame runs before the checks: the selection counts by
    // itself and is read at the time of the call.
    engine::ui::EventSystem::Current().SetSelectedObject(panel);
    EXPECT_TRUE(InputState::IsPointerOverUI()) << "a selection holds it too";
    EXPECT_FALSE(receiver->CanTouch());
    engine::ui::EventSystem::Current().SetSelectedObject(nullptr);
    EXPECT_TRUE(receiver->CanTouch());
}

TEST_F(InputGates, TheCheatNeedsTheLeftControlKeyInTheEditor) {
    struct Case {
        bool editor, held, cheat;
    };
    // Input is not reset between cases, so the key state carries over: the second case presses the
    // key, the third releases it and the last presses it again. The queued event therefore has to
    // be sent for false as well as for true.
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false},
                         Case{true, true, true}}) {
        engine::platform::Application::SetEditorForTests(c.editor);
        Input::Queue(InputEvent::Key(KeyCode::LeftControl, c.held));
        Step();
        EXPECT_EQ(GameBehaviour::IsCheat(), c.cheat) << "editor " << c.editor << ", held " << c.held;
    }
}

} // namespace
