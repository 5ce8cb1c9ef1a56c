#pragma once
/// The interface's frame points (order 30). Input poll: root canvases follow the screen. Before Update: the event
/// system's pass (so hover and selection are this frame's for every Update). Render: grid layouts and dirty meshes
/// are rebuilt and every enabled root canvas is handed to the renderer as a draw list.
/// It also keeps the live canvases, ray casters and selectables (registered while enabled).

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace engine::ui {

class Canvas;
class CanvasDrawList;
class GraphicRaycaster;
class Selectable;

class UiSystem : public EngineSystem, public WorldObserver {
public:
    static UiSystem& Get();

    void PollInput() override;
    void BeforeUpdate() override;
    void Render() override;
    void Reset() override;
    void OnComponentRemoved(Component& component) override;

    /// Runs the render step's interface work without submitting: layouts, mesh rebuilds, draw lists (tests and
    /// tools read the lists).
    std::vector<CanvasDrawList> BuildDrawLists();
    /// Refreshes every root canvas's driven rectangle.
    void RefreshCanvases();

    // --- registries (components call these from OnEnable / OnDisable) ---
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddRaycaster(GraphicRaycaster* raycaster);
    void RemoveRaycaster(GraphicRaycaster* raycaster);
    void AddSelectable(Selectable* selectable);
    void RemoveSelectable(Selectable* selectable);
    /// Enabled canvases in the order they were enabled.
    const std::vector<Canvas*>& Canvases() const { return m_canvases; }
    const std::vector<GraphicRaycaster*>& Raycasters() const { return m_raycasters; }
    const std::vector<Selectable*>& Selectables() const { return m_selectables; }

private:
    UiSystem();
    void EnsureObserving();
    void LayoutGrids(Canvas& root);

    std::vector<Canvas*> m_canvases;
    std::vector<GraphicRaycaster*> m_raycasters;
    std::vector<Selectable*> m_selectables;
    bool m_observing = false;
};

} // namespace engine::ui
