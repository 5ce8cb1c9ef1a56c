/*
 * Routes static calls to the objects referenced by one scene component. `Awake` publishes that
 * component through `instance`, and the static operations other than `Gold` resolve it anew on
 * each call, so they have no effect before creation or after destruction. Both `Level` operations
 * act on the same label, the text form going through the flag form.
 */
#include "interface/views/InterfaceEventListener.h"

#include "engine/core/ComponentType.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/util/Utility.h"
#include "interface/level/StageLevel.h"

namespace {

// Accepts null, so callers can pass on a reference that resolves to nothing without a test of
// their own.
void Show(engine::GameObject* object, bool show) {
    if (!object) return;
    if (show)
        Utility::Activate(object);
    else
        Utility::Deactivate(object);
}

} // namespace

void InterfaceEventListener::Awake() {
    // Has to come before the base call, after which the transform is cached; a repeated call then
    // leaves `instance` and the canvas untouched.
    if (m_transform) return;
    instance = this;
    FrameworkBehaviour::Awake();
    engine::GameObject* own = GameObject();
    m_canvas = own ? own->GetComponentInChildren<CanvasBehaviour>() : nullptr;
}

void InterfaceEventListener::OnDestroy() { instance = nullptr; }

void InterfaceEventListener::Main(bool show) {
    if (InterfaceEventListener* listener = instance.Get()) Show(listener->m_main_screen.Get(), show);
}

void InterfaceEventListener::Play(bool show) {
    if (InterfaceEventListener* listener = instance.Get()) Show(listener->m_play_screen.Get(), show);
}

void InterfaceEventListener::Level(bool show) {
    InterfaceEventListener* listener = instance.Get();
    StageLevel* level = listener ? listener->m_level.Get() : nullptr;
    // The reference is to the component, so visibility is switched on the object that carries it.
    if (level) Show(level->GameObject(), show);
}

void InterfaceEventListener::Level(const std::string& text) {
    InterfaceEventListener* listener = instance.Get();
    StageLevel* level = listener ? listener->m_level.Get() : nullptr;
    if (!level) return;
    // Switches the object on before the text goes in, so one call is enough for a hidden label.
    Level(true);
    level->Set(text);
}

void InterfaceEventListener::Score(std::int32_t score) {
    InterfaceEventListener* listener = instance.Get();
    engine::ui::Text* label = listener ? listener->m_score.Get() : nullptr;
    // A score of 1500 gives "SCORE 1500"; a negative score keeps its minus sign.
    if (label) label->SetContent("SCORE " + std::to_string(score));
}

engine::GameObject* InterfaceEventListener::GetPlayScreen() {
    InterfaceEventListener* listener = instance.Get();
    return listener ? listener->m_play_screen.Get() : nullptr;
}

CanvasBehaviour* InterfaceEventListener::Canvas() {
    InterfaceEventListener* listener = instance.Get();
    return listener ? listener->m_canvas.Get() : nullptr;
}

engine::Transform* InterfaceEventListener::Gold() { return nullptr; }

SCOPESHOT_COMPONENT(InterfaceEventListener, FrameworkBehaviour) {
    // The canvas is not among these fields, because `Awake` looks it up.
    type.Field("m_score", &InterfaceEventListener::m_score);
    type.Field("m_main_screen", &InterfaceEventListener::m_main_screen);
    type.Field("m_play_screen", &InterfaceEventListener::m_play_screen);
    type.Field("m_level", &InterfaceEventListener::m_level);
}
