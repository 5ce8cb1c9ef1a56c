/*
 * Drives the interface through the frame: canvas rectangles first, then events, then layout,
 * transitions, meshes and finally draw lists for the renderer. Components register raw pointers in
 * three lists that own nothing, so an entry has to be gone before its component is destroyed.
 * BuildDrawLists keeps a fixed order, because later stages read what earlier ones settled. The
 * loops that refresh canvases and selectables run over copies, so a callback may change the lists.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RenderLink.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {
/// Rebuild rounds per frame: a text's glyph request can rebuild its font's atlas and so dirty the texts already
/// rebuilt; a few rounds settle that, and a pathological ping-pong cannot stall the frame.
constexpr int kRebuildRounds = 4;

// Keeps the order of what remains, which decides how canvases with equal sorting order are drawn;
// an absent item changes nothing.
template <class T>
void RemoveFrom(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Works from parents to children, so a nested grid is laid out after the grids above it. Inactive
// subtrees are skipped whole.
void LayoutGridsBelow(engine::GameObject& object) {
    for (GridLayout* grid : object.GetComponents<GridLayout>())
        if (grid->Enabled()) grid->LayoutIfDirty();
    const auto children = object.Children();
    for (const auto& child : children)
        if (child->ActiveInHierarchy()) LayoutGridsBelow(*child);
}
} // namespace

UiSystem& UiSystem::Get() {
    static UiSystem system;
    return system;
}

UiSystem::UiSystem() = default;

// Registered with the engine's frame loop at order 30 (interface events), after window and input.
static const engine::Engine::SystemRegistration s_registration(&UiSystem::Get(), 30);

// Runs at the first registration, not in the constructor, which s_registration already triggers
// during static initialisation. Reset leaves the flag set, so the observer is added once.
void UiSystem::EnsureObserving() {
    if (m_observing) return;
    World::Get().AddObserver(this);
    m_observing = true;
}

void UiSystem::AddCanvas(Canvas* canvas) {
    EnsureObserving();
    if (std::find(m_canvases.begin(), m_canvases.end(), canvas) == m_canvases.end()) m_canvases.push_back(canvas);
}
void UiSystem::RemoveCanvas(Canvas* canvas) { RemoveFrom(m_canvases, canvas); }

void UiSystem::AddRaycaster(GraphicRaycaster* raycaster) {
    EnsureObserving();
    if (std::find(m_raycasters.begin(), m_raycasters.end(), raycaster) == m_raycasters.end())
        m_raycasters.push_back(raycaster);
}
void UiSystem::RemoveRaycaster(GraphicRaycaster* raycaster) { RemoveFrom(m_raycasters, raycaster); }

void UiSystem::AddSelectable(Selectable* selectable) {
    EnsureObserving();
    if (std::find(m_selectables.begin(), m_selectables.end(), selectable) == m_selectables.end())
        m_selectables.push_back(selectable);
}
void UiSystem::RemoveSelectable(Selectable* selectable) { RemoveFrom(m_selectables, selectable); }

// The casts need the component's derived part still alive, so this has to run before its
// destructor.
void UiSystem::OnComponentRemoved(Component& component) {
    // Normally gone already (their OnDisable unregisters them); this keeps the lists honest when it was skipped.
    if (auto* c = dynamic_cast<Canvas*>(&component)) RemoveCanvas(c);
    if (auto* r = dynamic_cast<GraphicRaycaster*>(&component)) RemoveRaycaster(r);
    if (auto* s = dynamic_cast<Selectable*>(&component)) RemoveSelectable(s);
}

void UiSystem::RefreshCanvases() {
    const auto canvases = m_canvases;
    for (Canvas* c : canvases)
        if (c->IsRootCanvas()) c->RefreshDriven();
}

void UiSystem::PollInput() { RefreshCanvases(); }

void UiSystem::BeforeUpdate() { EventSystem::Current().Process(); }

void UiSystem::LayoutGrids(Canvas& root) {
    if (engine::GameObject* g = root.GameObject(); g && g->ActiveInHierarchy()) LayoutGridsBelow(*g);
}

std::vector<CanvasDrawList> UiSystem::BuildDrawLists() {
    RefreshCanvases();
    std::vector<Canvas*> roots;
    for (Canvas* c : m_canvases)
        if (c->IsRootCanvas() && c->IsActiveAndEnabled()) roots.push_back(c);
    // Grids move rectangles, so they run before any mesh is built from them.
    for (Canvas* root : roots) LayoutGrids(*root);
    const auto selectables = m_selectables;
    for (Selectable* s : selectables) s->RefreshTransition();
    // Take texts A and B on one font, where rebuilding B dirties A again: round one rebuilds both,
    // round two rebuilds A, round three finds nothing and ends the loop. A mesh still dirty after
    // the last round is drawn as it stands.
    for (int round = 0; round < kRebuildRounds; ++round) {
        bool rebuilt = false;
        for (Canvas* root : roots)
            CanvasTraversal::Walk(*root, false, [&](Graphic& graphic, const TraversalState&) {
                if (!graphic.IsVerticesDirty()) return;
                graphic.UpdateGeometry();
                rebuilt = true;
            });
        if (!rebuilt) break;
    }
    // Overlays draw in ascending sorting order (later registration on top at equal order).
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        // An overlay sorts after every other canvas whatever the orders: one at -5 still follows a
        // camera canvas at 10.
        const bool aOverlay = a->RenderMode() == RenderMode::Overlay, bOverlay = b->RenderMode() == RenderMode::Overlay;
        if (aOverlay != bOverlay) return !aOverlay;
        return a->SortingOrder() < b->SortingOrder();
    });
    std::vector<CanvasDrawList> lists;
    lists.reserve(roots.size());
    for (Canvas* root : roots) lists.push_back(CanvasDrawList::Build(*root));
    return lists;
}

void UiSystem::Render() { RenderLink::Submit(BuildDrawLists()); }

// Only forgets the pointers; a component that stays enabled is not listed again until it registers
// anew.
void UiSystem::Reset() {
    m_canvases.clear();
    m_raycasters.clear();
    m_selectables.clear();
    EventSystem::Current().Reset();
    RenderLink::Reset();
}

} // namespace engine::ui
