/*
 * Turns mouse or touch input into hover, press, drag, click, drop, scroll and selection calls on
 * interface objects. Process reads a PointerFrame, splits it into one Sample per pointer and runs
 * ProcessPointer on each, which casts a ray and goes through the Handle steps in a fixed order.
 * What must outlast a pass, such as the pressed and dragged objects, lives in m_pointers, one
 * PointerEventData per pointer id, and the steps hand results to one another through it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RenderLink.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
// Measured from press to press, since ClickTime is set in HandlePress.
constexpr double kDoubleClickTime = 0.3;

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Climbs from the first object and tests each step against the second one's whole chain, so the
// first match is the nearest shared ancestor. It is one of the two objects when that one contains
// the other, and null when they share none.
engine::GameObject* CommonRoot(engine::GameObject* a, engine::GameObject* b) {
    for (engine::GameObject* x = a; x; x = x->ParentObject())
        for (engine::GameObject* y = b; y; y = y->ParentObject())
            if (x == y) return x;
    return nullptr;
}
} // namespace

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

bool EventSystem::IsHandlerLive(const Component& component) {
    const engine::GameObject* g = component.GameObject();
    return g && !component.Life().destroyed && component.IsActiveAndEnabled();
}

void EventSystem::Guarded(Component& component, const char* hook, const std::function<void()>& fn) {
    World::Guard(component, hook, fn);
}

void EventSystem::SetSelectedObject(engine::GameObject* object) { m_selected = object; }

// Asks only about pointers of the latest pass. A finger lifted in that pass is still listed but
// has no data left, so it answers false.
bool EventSystem::IsPointerOverObject() const {
    for (int id : m_currentPointers)
        if (IsPointerOverObject(id)) return true;
    return false;
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && it->second->PointerEnter() != nullptr;
}

// Null for an unknown id. The map owns the data and drops a finger's when it lifts, so do not keep
// the pointer from pass to pass.
PointerEventData* EventSystem::PointerData(int pointerId) {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : it->second.get();
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    RaycastAll(data.Position(), results);
}

void EventSystem::RaycastAll(const Vector2& screen, std::vector<RaycastResult>& results) const {
    results.clear();
    struct Entry {
        GraphicRaycaster* raycaster;
        int group;       // 0 overlay, 1 camera, 2 world
        float priority;  // higher first within the group
        int order;       // registration order; later draws on top at equal priority
    };
    std::vector<Entry> entries;
    const auto& raycasters = UiSystem::Get().Raycasters();
    for (std::size_t i = 0; i < raycasters.size(); ++i) {
        GraphicRaycaster* r = raycasters[i];
        const Canvas* canvas = r->Canvas();
        if (!canvas || !r->IsActiveAndEnabled() || !canvas->IsActiveAndEnabled()) continue;
        // The raycaster's canvas may be nested, but mode and sorting order are taken from its
        // root, with which it draws.
        const Canvas* root = canvas->RootCanvas();
        render::Camera* camera = r->EventCamera();
        // Group 0 also holds camera canvases whose raycaster has no event camera.
        Entry e{r, 0, static_cast<float>(root->SortingOrder()), static_cast<int>(i)};
        if (root->RenderMode() == RenderMode::World) e.group = 2;
        else if (root->RenderMode() == RenderMode::Camera && camera) {
            // Depth 1 with sorting order 0 scores 65536 and so comes before depth 0 with order
            // 500.
            e.group = 1;
            // Depth first, sorting order only between canvases of one camera.
            e.priority = RenderLink::Depth(*camera) * 65536.0f + static_cast<float>(root->SortingOrder());
        }
        entries.push_back(e);
    }
    // Sorts front to back, so the first hit collected is the one ProcessPointer acts on.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.priority != b.priority) return a.priority > b.priority;
        return a.order > b.order;
    });
    std::vector<RaycastResult> world;
    // World hits are gathered apart because they are ordered by distance across canvases; the
    // others keep the order of their raycasters.
    for (const Entry& e : entries) e.raycaster->Raycast(screen, e.group == 2 ? world : results);
    std::stable_sort(world.begin(), world.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
    // World hits go last, behind those of overlay and camera canvases at whatever distance.
    results.insert(results.end(), world.begin(), world.end());
    for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

// ---------------------------------------------------------------------------------------------------------------
// The pass

void EventSystem::Samples(const PointerFrame& frame, std::vector<Sample>& out) {
    out.clear();
    // While a frame holds touches, the mouse is not sampled at all.
    if (!frame.touches.empty()) {
        for (const auto& t : frame.touches) {
            Sample s;
            s.id = t.fingerId;
            s.button = 0;
            s.position = t.position;
            s.pressed = t.phase == PointerFrame::Phase::Began;
            // A cancelled touch counts as released as well, so its data is dropped in both cases.
            s.released = t.phase == PointerFrame::Phase::Ended || t.phase == PointerFrame::Phase::Canceled;
            s.hovers = true;
            s.touch = true;
            out.push_back(s);
        }
        return;
    }
    for (int b = 0; b < 3; ++b) {
        Sample s;
        // Buttons 0, 1 and 2 get the ids -1, -2 and -3; Process tells mouse from finger by the
        // sign.
        s.id = -1 - b;
        s.button = b;
        s.position = frame.mousePosition;
        s.pressed = frame.mouseDown[b];
        s.released = frame.mouseUp[b];
        // One pointer hovers for the whole mouse; otherwise an object would be entered once per
        // pressed button.
        s.hovers = b == 0;
        if (b == 0) s.scroll = frame.scrollDelta;
        // The other buttons matter only while they press.
        if (b != 0 && !s.pressed && !s.released && !frame.mouseHeld[b]) continue;
        out.push_back(s);
    }
}

void EventSystem::Process() {
    PointerFrame frame;
    PointerInput::Read(frame);
    std::vector<Sample> samples;
    Samples(frame, samples);

    const std::vector<int> previous = m_currentPointers;
    m_currentPointers.clear();
    for (const Sample& s : samples) m_currentPointers.push_back(s.id);
    // A finger that vanished without an end (focus loss) leaves like a released one.
    for (int id : previous) {
        // Mouse data is kept between passes, also while touches take the mouse's place.
        if (id < 0 || Contains(m_currentPointers, id)) continue;
        if (PointerEventData* data = PointerData(id)) {
            // Release comes before the hover exit, as for a finger lifted normally, and both need
            // the data that is erased below.
            HandleRelease(*data, nullptr);
            HandleEnterExit(*data, nullptr);
        }
        m_pointers.erase(id);
    }
    for (const Sample& s : samples) ProcessPointer(s);
}

void EventSystem::ProcessPointer(const Sample& sample) {
    auto& slot = m_pointers[sample.id];
    const bool fresh = !slot;
    if (fresh) {
        slot = std::make_unique<PointerEventData>();
        slot->SetPointerId(sample.id);
        slot->SetPosition(sample.position);
    }
    PointerEventData& data = *slot;
    data.SetButton(sample.button);
    // Must come before SetPosition, which overwrites the old position: from (100, 50) to (104, 53)
    // the delta is (4, 3).
    data.SetDelta(fresh ? Vector2::Zero() : sample.position - data.Position());
    data.SetPosition(sample.position);
    data.SetScrollDelta(sample.scroll);

    std::vector<RaycastResult> hits;
    RaycastAll(sample.position, hits);
    // An empty result replaces the last pass's hit when nothing is under the pointer.
    data.SetPointerCurrentRaycast(hits.empty() ? RaycastResult{} : hits.front());
    engine::GameObject* current = data.PointerCurrentRaycast().GameObject();

    // A lifted finger skips the ordinary hover update and leaves everything after its release, so
    // the up and click handlers run while the hover still stands.
    const bool leaving = sample.touch && sample.released;
    if (sample.hovers && !leaving) HandleEnterExit(data, current);
    if (sample.pressed) HandlePress(data, current);
    // Comes before the release, so the final movement is handled before the drag ends.
    HandleDrag(data);
    if (sample.released) HandleRelease(data, current);
    if (leaving) HandleEnterExit(data, nullptr);
    if (sample.hovers && sample.scroll.SqrMagnitude() > 0.0f)
        ExecuteHierarchy<ScrollHandler>(current, data, &ScrollHandler::OnScroll);
    // A lifted finger stays among this frame's pointers but hovers nothing: its data goes.
    if (leaving) m_pointers.erase(sample.id);
}

// Moving from one button to its sibling in the same panel makes the panel the common ancestor: the
// first button gets the exit, the second the enter, and the panel and its ancestors get neither.
void EventSystem::HandleEnterExit(PointerEventData& data, engine::GameObject* target) {
    auto& hovered = data.MutableHovered();
    engine::GameObject* old = data.PointerEnter();
    // Null to null does not return here, so objects left in the hovered list after their child was
    // destroyed still get their exit.
    if (old && old == target) return;
    engine::GameObject* common = old && target ? CommonRoot(old, target) : nullptr;
    // Exit from the old hover up to the common ancestor, innermost first.
    for (engine::GameObject* t = old; t && t != common; t = t->ParentObject()) {
        Execute<PointerExitHandler>(t, data, &PointerExitHandler::OnPointerExit);
        hovered.erase(std::remove_if(hovered.begin(), hovered.end(),
                                     [t](const Ref<engine::GameObject>& h) { return h.Get() == t; }),
                      hovered.end());
    }
    if (!old || !target) {
        // Whatever is still hovered (the old hover was destroyed, or nothing is hovered now) is left too.
        const auto leaving = hovered;
        // The list is copied and emptied first, so exit handlers find it empty and the loop runs
        // over a copy that they cannot change.
        hovered.clear();
        for (const auto& h : leaving) Execute<PointerExitHandler>(h.Get(), data, &PointerExitHandler::OnPointerExit);
    }
    hovered.erase(std::remove_if(hovered.begin(), hovered.end(), [](const Ref<engine::GameObject>& h) { return !h; }),
                  hovered.end());
    // Set before the enter calls, so a handler that asks IsPointerOverObject gets the new hover.
    data.SetPointerEnter(target);
    for (engine::GameObject* t = target; t && t != common; t = t->ParentObject()) {
        Execute<PointerEnterHandler>(t, data, &PointerEnterHandler::OnPointerEnter);
        hovered.push_back(t);
    }
}

// The press state is reset before the handlers run, so their changes last: one that turns the drag
// threshold off in OnInitializePotentialDrag lets the drag begin at the first movement.
void EventSystem::HandlePress(PointerEventData& data, engine::GameObject* current) {
    data.SetEligibleForClick(true);
    data.SetDelta(Vector2::Zero());
    data.SetDragging(false);
    data.SetUseDragThreshold(true);
    data.SetPressPosition(data.Position());
    data.SetPointerPressRaycast(data.PointerCurrentRaycast());

    engine::GameObject* pressed =
        ExecuteHierarchy<PointerDownHandler>(current, data, &PointerDownHandler::OnPointerDown);
    // With no down handler the click handler counts as pressed, so an object that handles only
    // clicks can still match in HandleRelease.
    if (!pressed) pressed = GetEventHandler<PointerClickHandler>(current);

    const double now = Time::UnscaledTime();
    // Presses on one object at 1.0, 1.2 and 1.4 count 1, 2 and 3, because ClickTime moves along
    // with each press; another at 1.8 starts again at 1.
    if (pressed && pressed == data.LastPress() && now - data.ClickTime() < kDoubleClickTime)
        data.SetClickCount(data.ClickCount() + 1);
    else
        data.SetClickCount(1);
    data.SetClickTime(now);

    data.SetPointerPress(pressed);
    data.SetLastPress(pressed);
    data.SetRawPointerPress(current);
    engine::GameObject* drag = GetEventHandler<DragHandler>(current);
    data.SetPointerDrag(drag);
    if (drag)
        Execute<InitializePotentialDragHandler>(drag, data, &InitializePotentialDragHandler::OnInitializePotentialDrag);
    // Runs last, so it overrides a selection made by a handler of this press.
    SelectAfterPress(current);
}

void EventSystem::SelectAfterPress(engine::GameObject* current) {
    for (engine::GameObject* g = current; g; g = g->ParentObject())
        for (Selectable* s : g->GetComponents<Selectable>()) {
            // A disabled or destroyed selectable does not count as the nearest; the search goes on
            // above it.
            if (!IsHandlerLive(*s)) continue;
            // The nearest selectable decides: selected when it takes input, else the selection clears.
            SetSelectedObject(s->IsInteractable() ? g : nullptr);
            return;
        }
    // A press on no selectable clears the selection, so that "over the interface" ends with it.
    SetSelectedObject(nullptr);
}

bool EventSystem::ShouldStartDrag(const PointerEventData& data) const {
    if (!data.UseDragThreshold()) return true;
    const float threshold = static_cast<float>(m_dragThreshold);
    // Compares squares and needs strictly more than the threshold. With 10, a move of (6, 8) gives
    // 100 and starts nothing, while (8, 8) gives 128 and starts the drag.
    return (data.Position() - data.PressPosition()).SqrMagnitude() > threshold * threshold;
}

void EventSystem::HandleDrag(PointerEventData& data) {
    engine::GameObject* drag = data.PointerDrag();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.Dragging() && ShouldStartDrag(data)) {
        Execute<BeginDragHandler>(drag, data, &BeginDragHandler::OnBeginDrag);
        data.SetDragging(true);
        // From here on the release is no click, even back over the pressed object.
        data.SetEligibleForClick(false);
    }
    if (!data.Dragging()) return;
    // When something else is dragged, such as a list around a pressed button, the button gets its
    // OnPointerUp now. Clearing the press keeps HandleRelease from sending it a second one.
    if (engine::GameObject* pressed = data.PointerPress(); pressed && pressed != drag) {
        Execute<PointerUpHandler>(pressed, data, &PointerUpHandler::OnPointerUp);
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
    }
    // Read again because the handlers above may have changed or cleared the dragged object.
    if (engine::GameObject* d = data.PointerDrag()) Execute<DragHandler>(d, data, &DragHandler::OnDrag);
}

void EventSystem::HandleRelease(PointerEventData& data, engine::GameObject* current) {
    engine::GameObject* pressed = data.PointerPress();
    Execute<PointerUpHandler>(pressed, data, &PointerUpHandler::OnPointerUp);
    engine::GameObject* clickHandler = GetEventHandler<PointerClickHandler>(current);
    // A click needs the release over the handler that was pressed and no drag in between;
    // otherwise a running drag is offered as a drop to what lies under the pointer.
    if (pressed && pressed == clickHandler && data.EligibleForClick())
        Execute<PointerClickHandler>(pressed, data, &PointerClickHandler::OnPointerClick);
    else if (data.PointerDrag() && data.Dragging())
        ExecuteHierarchy<DropHandler>(current, data, &DropHandler::OnDrop);
    data.SetEligibleForClick(false);
    data.SetPointerPress(nullptr);
    data.SetRawPointerPress(nullptr);
    // OnEndDrag follows OnDrop, and the drag state is cleared only afterwards, so both handlers
    // still see Dragging and PointerDrag set.
    if (engine::GameObject* drag = data.PointerDrag(); drag && data.Dragging())
        Execute<EndDragHandler>(drag, data, &EndDragHandler::OnEndDrag);
    data.SetDragging(false);
    data.SetPointerDrag(nullptr);
}

// Pointers are dropped without exit, up or end-drag calls, so handlers are not told that their
// interaction ended.
void EventSystem::Reset() {
    m_selected = nullptr;
    m_pointers.clear();
    m_currentPointers.clear();
    m_dragThreshold = 10;
}

} // namespace engine::ui
