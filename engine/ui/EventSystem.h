#pragma once
/// The interface event system, engine-owned and usable before the first frame. Once per frame, before every Update,
/// it reads the pointers and sends the pointer hooks:
///   - Pointers: one per finger (id = finger id) when any touch exists this frame, else the mouse with ids -1, -2,
///     -3 for buttons 0, 1, 2; only -1 and fingers hover.
///   - Hover: enter and exit go to every object between the old and the new hovered object and their common
///     ancestor. A finger hovers while it is down.
///   - Press: the down hook goes to the nearest down handler of the hit (else the nearest click handler becomes the
///     pressed object); the nearest interactable Selectable is selected, and a press on anything else clears the
///     selection. A drag handler in the chain gets the potential-drag hook.
///   - Drag: once the pointer is more than PixelDragThreshold pixels from where it was pressed, the drag handler
///     gets begin-drag, then drag on every move; the press loses its click, and a pressed object other than the
///     drag handler gets its up at once.
///   - Release: up goes to the pressed object wherever the pointer is; click follows when released over the
///     pressed object's click handler while still eligible; a drag ends with drop (on the object under the pointer)
///     and end-drag.
/// Within a pointer's pass the order is hover, press, drag, release, then a released finger's exit.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

struct PointerFrame;

class EventSystem {
public:
    static EventSystem& Current();

    engine::GameObject* SelectedObject() const { return m_selected.Get(); }
    /// Selects `object` (nullptr clears the selection).
    void SetSelectedObject(engine::GameObject* object);

    /// True when a pointer of this frame hovers a ray-cast target.
    bool IsPointerOverObject() const;
    /// True when pointer `pointerId` hovers a ray-cast target.
    bool IsPointerOverObject(int pointerId) const;

    int PixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels < 0 ? 0 : pixels; }

    /// Every interface element under `screen`, topmost first: overlay canvases (higher sorting order first), camera
    /// canvases by camera depth (highest first), then world canvases by distance.
    void RaycastAll(const Vector2& screen, std::vector<RaycastResult>& results) const;
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    /// The data of a live pointer, or nullptr.
    PointerEventData* PointerData(int pointerId);

    /// The nearest object from `object` up (itself first) with an enabled `Handler`, or nullptr.
    template <class Handler>
    static engine::GameObject* GetEventHandler(engine::GameObject* object);
    /// Calls `hook` on every enabled `Handler` of `object`; true when there was one.
    template <class Handler>
    static bool Execute(engine::GameObject* object, PointerEventData& data, void (Handler::*hook)(PointerEventData&));
    /// Execute on the nearest object from `object` up that has a handler; returns that object or nullptr.
    template <class Handler>
    static engine::GameObject* ExecuteHierarchy(engine::GameObject* object, PointerEventData& data,
                                                void (Handler::*hook)(PointerEventData&));

    // --- engine use only ---
    /// The pass before Update: reads the pointers and sends the events.
    void Process();
    void Reset();

private:
    struct Sample {
        int id = -1;
        int button = 0;
        Vector2 position{0.0f, 0.0f};
        bool pressed = false;
        bool released = false;
        bool hovers = false;
        bool touch = false;
        Vector2 scroll{0.0f, 0.0f};
    };

    EventSystem() = default;
    static void Samples(const PointerFrame& frame, std::vector<Sample>& out);
    void ProcessPointer(const Sample& sample);
    void HandleEnterExit(PointerEventData& data, engine::GameObject* target);
    void HandlePress(PointerEventData& data, engine::GameObject* current);
    void HandleDrag(PointerEventData& data);
    void HandleRelease(PointerEventData& data, engine::GameObject* current);
    void SelectAfterPress(engine::GameObject* current);
    bool ShouldStartDrag(const PointerEventData& data) const;
    static bool IsHandlerLive(const Component& component);
    static void Guarded(Component& component, const char* hook, const std::function<void()>& fn);

    Ref<engine::GameObject> m_selected;
    std::map<int, std::unique_ptr<PointerEventData>> m_pointers;
    std::vector<int> m_currentPointers;
    int m_dragThreshold = 10;
};

// ---------------------------------------------------------------------------------------------------------------

template <class Handler>
engine::GameObject* EventSystem::GetEventHandler(engine::GameObject* object) {
    for (engine::GameObject* g = object; g; g = g->ParentObject())
        for (const auto& c : g->Components())
            if (dynamic_cast<Handler*>(c.get()) && IsHandlerLive(*c)) return g;
    return nullptr;
}

template <class Handler>
bool EventSystem::Execute(engine::GameObject* object, PointerEventData& data,
                          void (Handler::*hook)(PointerEventData&)) {
    if (!object) return false;
    // A snapshot: a handler may add, remove or destroy components while the event runs.
    std::vector<std::shared_ptr<Component>> targets;
    for (const auto& c : object->Components())
        if (dynamic_cast<Handler*>(c.get()) && IsHandlerLive(*c)) targets.push_back(c);
    for (const auto& c : targets) {
        if (!IsHandlerLive(*c)) continue;
        auto* handler = dynamic_cast<Handler*>(c.get());
        data.Reset();
        Guarded(*c, "a pointer hook", [&] { (handler->*hook)(data); });
    }
    return !targets.empty();
}

template <class Handler>
engine::GameObject* EventSystem::ExecuteHierarchy(engine::GameObject* object, PointerEventData& data,
                                                  void (Handler::*hook)(PointerEventData&)) {
    engine::GameObject* target = GetEventHandler<Handler>(object);
    if (target) Execute<Handler>(target, data, hook);
    return target;
}

} // namespace engine::ui
