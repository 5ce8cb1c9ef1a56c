#pragma once
// Shared by the interface tests: a fixture with a screen of a chosen size, builders for canvases and rectangles,
// the mouse and fingers driven through engine/input, and a probe that records the pointer hooks it receives.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace uitest {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

inline RectTransform* RectOf(GameObject* g) { return static_cast<RectTransform*>(g->Transform()); }

/// A rectangle under `parent` (nullptr: top level) with the given anchors (both at `anchor` unless `anchorMax` is
/// given), centred pivot, anchored position and size delta.
inline GameObject* MakeRect(GameObject* parent, const std::string& name, Vector2 anchoredPosition, Vector2 sizeDelta,
                            Vector2 anchor = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* g = GameObject::Create(name, true);
    if (parent) g->Transform()->SetParent(parent->Transform(), false);
    RectTransform* r = RectOf(g);
    r->SetAnchorMin(anchor);
    r->SetAnchorMax(anchor);
    r->SetPivot(pivot);
    r->SetSizeDelta(sizeDelta);
    r->SetAnchoredPosition(anchoredPosition);
    return g;
}

/// An image of `size` centred at `centre` (canvas units from the canvas centre) under `parent`.
inline engine::ui::Image* MakeImage(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* g = MakeRect(parent, name, centre, size);
    return g->AddComponent<engine::ui::Image>();
}

/// Records every pointer hook as "<object>:<Hook>".
class Probe : public engine::Component,
              public engine::ui::PointerEnterHandler,
              public engine::ui::PointerExitHandler,
              public engine::ui::PointerDownHandler,
              public engine::ui::PointerUpHandler,
              public engine::ui::PointerClickHandler,
              public engine::ui::InitializePotentialDragHandler,
              public engine::ui::BeginDragHandler,
              public engine::ui::DragHandler,
              public engine::ui::EndDragHandler,
              public engine::ui::DropHandler,
              public engine::ui::ScrollHandler {
public:
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void Record(const char* hook, const engine::ui::PointerEventData& data) {
        Log().push_back(GameObject()->Name() + ":" + hook);
        lastPointerId = data.PointerId();
        lastButton = data.Button();
    }
    void OnPointerEnter(engine::ui::PointerEventData& d) override { Record("Enter", d); }
    void OnPointerExit(engine::ui::PointerEventData& d) override { Record("Exit", d); }
    void OnPointerDown(engine::ui::PointerEventData& d) override { Record("Down", d); }
    void OnPointerUp(engine::ui::PointerEventData& d) override { Record("Up", d); }
    void OnPointerClick(engine::ui::PointerEventData& d) override { Record("Click", d); }
    void OnInitializePotentialDrag(engine::ui::PointerEventData& d) override { Record("InitDrag", d); }
    void OnBeginDrag(engine::ui::PointerEventData& d) override { Record("BeginDrag", d); }
    void OnDrag(engine::ui::PointerEventData& d) override { Record("Drag", d); }
    void OnEndDrag(engine::ui::PointerEventData& d) override { Record("EndDrag", d); }
    void OnDrop(engine::ui::PointerEventData& d) override { Record("Drop", d); }
    void OnScroll(engine::ui::PointerEventData& d) override { Record("Scroll", d); }
    int lastPointerId = 0;
    int lastButton = -1;
};

/// Only the listed hooks of a probe's log, in order (the others filtered out).
inline std::vector<std::string> Only(const std::vector<std::string>& log, const std::vector<std::string>& hooks) {
    std::vector<std::string> out;
    for (const auto& e : log)
        for (const auto& h : hooks)
            if (e.size() > h.size() && e.compare(e.size() - h.size(), h.size(), h) == 0 &&
                e[e.size() - h.size() - 1] == ':')
                out.push_back(e);
    return out;
}

/// Each test starts on a fresh world with a screen of 540 x 1080 and an overlay canvas "Canvas" (scale 1, ray
/// caster) whose units are screen pixels, centred on the screen.
class UiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::platform::Screen::SetSize(540, 1080);
        Probe::Log().clear();
    }
    void TearDown() override {
        Probe::Log().clear();
        EngineTest::TearDown();
    }

    static GameObject* MakeOverlayCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* g = GameObject::Create(name, true);
        auto* canvas = g->AddComponent<engine::ui::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        g->AddComponent<engine::ui::GraphicRaycaster>();
        return g;
    }

    /// The screen point of a canvas position (canvas units from the centre of a scale-1 overlay canvas).
    static Vector2 Screen(Vector2 canvasPoint) { return Vector2(270.0f, 540.0f) + canvasPoint; }

    // The mouse, through engine/input; each call runs one frame.
    static void MouseMove(Vector2 screen) {
        engine::input::Input::Queue(engine::input::InputEvent::MouseMove(screen));
        Step();
    }
    static void MouseDown(Vector2 screen, int button = 0) {
        engine::input::Input::Queue(engine::input::InputEvent::MouseMove(screen));
        engine::input::Input::Queue(engine::input::InputEvent::Button(button, true, screen));
        Step();
    }
    static void MouseUp(Vector2 screen, int button = 0) {
        engine::input::Input::Queue(engine::input::InputEvent::MouseMove(screen));
        engine::input::Input::Queue(engine::input::InputEvent::Button(button, false, screen));
        Step();
    }
    static void Click(Vector2 screen) {
        MouseDown(screen);
        MouseUp(screen);
    }
    // A finger, through engine/input.
    static void Finger(engine::input::InputEvent::Kind kind, int finger, Vector2 screen) {
        engine::input::Input::Queue(engine::input::InputEvent::Finger(kind, finger, screen));
        Step();
    }
};

} // namespace uitest
