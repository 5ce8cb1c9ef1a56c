#include "studio/joystick/JoystickInputManager.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "studio/screens/CommonUI.h"

namespace Ardentix::Standard {

using engine::input::Input;

void JoystickInputManager::Awake() {
    // Fixed at creation: deliberate, a later change of the screen width keeps the first full-force distance.
    fixedRadius = radius * static_cast<float>(engine::platform::Screen::Width()) * 0.001f;
}

void JoystickInputManager::Update() {
    if (fixedCenter) UpdateFixedCenter();
    else UpdateMovableCenter();
}

void JoystickInputManager::ResetTouchCenter() { touchCenter = Input::MousePosition(); }

float JoystickInputManager::Measure() {
    toVector = Input::MousePosition() - touchCenter;
    const float d = toVector.Magnitude();
    direction = d > 0.00001f ? toVector / d : engine::Vector3::Zero();
    return d;
}

void JoystickInputManager::Report() {
    // Every frame, zeros included while the pointer is up: deliberate, receivers are driven, not notified.
    if (ChangeDirectionAction) ChangeDirectionAction(direction);
    if (ChangeForceAction) ChangeForceAction(force);
    if (ChangeValueAction) ChangeValueAction(direction * force);
}

void JoystickInputManager::ShowBase(bool show) {
    engine::ui::RectTransform* base = baseUI.Get();
    if (base) {
        if (base->GameObject()->ActiveSelf() != show) base->GameObject()->SetActive(show);
    } else if (!m_reportedMissingBase) {
        m_reportedMissingBase = true;
        engine::Log::Warning("JoystickInputManager: showUI is set but baseUI is missing");
    }
}

void JoystickInputManager::UpdateFixedCenter() {
    if (!Input::GetMouseButton(0)) {
        force = 0.0f;
        direction = engine::Vector3::Zero();
        Report();
        if (showUI) ShowBase(false);
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        ResetTouchCenter();
        if (showUI) ShowBase(true);
    }
    const float d = Measure();
    force = fixedRadius > 0.0f ? std::clamp(d / fixedRadius, 0.0f, 1.0f) : 0.0f;
    Report();
    if (!showUI) return;
    if (engine::ui::RectTransform* base = baseUI.Get())
        base->SetAnchoredPosition(CommonUI::GetCanvasPosByScreenPos(touchCenter));
    if (engine::ui::RectTransform* knob = joystickUI.Get())
        knob->SetAnchoredPosition({radius * force * direction.x, radius * force * direction.y});
}

void JoystickInputManager::UpdateMovableCenter() {
    if (!Input::GetMouseButton(0)) {
        direction = engine::Vector3::Zero();
        force = 0.0f;
        return;
    }
    if (Input::GetMouseButtonDown(0)) ResetTouchCenter();
    dis = engine::Vector3::Distance(touchCenter, Input::MousePosition());
    if (dis >= oldDis) {
        oldDis = dis;
    } else {
        // Coming back towards the centre restarts the joystick at the pointer.
        ResetTouchCenter();
        oldDis = 0.0f;
    }
    const float d = Measure();
    force = fixedRadius > 0.0f ? std::min(1.0f, d / fixedRadius) : 0.0f;
    // The centre jumps to the pointer beyond half the radius; this frame's values stay, and the next frame then
    // finds the pointer nearer than remembered and starts over at it: deliberate, kept as the studio wrote it.
    if (force > 0.5f) ResetTouchCenter();
}

SCOPESHOT_COMPONENT(JoystickInputManager, engine::Component) {
    type.Field("radius", &JoystickInputManager::radius);
    type.Field("fixedCenter", &JoystickInputManager::fixedCenter);
    type.Field("showUI", &JoystickInputManager::showUI);
    type.Field("baseUI", &JoystickInputManager::baseUI);
    type.Field("joystickUI", &JoystickInputManager::joystickUI);
}

} // namespace Ardentix::Standard
