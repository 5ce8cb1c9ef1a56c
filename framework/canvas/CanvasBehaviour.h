#pragma once
/// An interface canvas ready for the game: at its creation it finds or makes the orthographic interface camera that
/// draws only the "UI" layer, puts the canvas into camera space with it, finds or makes the safe-area child and fits
/// it to the screen's safe area, and joins the static list of canvases. Through that list `Pick` tells which
/// interface element lies under a screen point.
///
/// The camera's depth is `nDepthOffset` + `nDepth`, so canvases draw in the order their depths give (stage canvases
/// under the main interface).

#include <cstdint>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/shell/RectTransformBehaviour.h"

class CameraBehaviour;
class SafeAreaBehaviour;

/// The order of the interface cameras.
enum class CanvasDepth : std::int32_t { NOTHING = 0, BACKGROUND = -10, CONTENT_UI = 5, UI = 10, END = 11 };

template <>
struct engine::EnumNames<CanvasDepth> {
    static const std::vector<std::pair<const char*, CanvasDepth>>& Table();
};

class CanvasBehaviour : public RectTransformBehaviour {
public:
    /// Set in content: part of the interface camera's depth.
    CanvasDepth nDepth = CanvasDepth::NOTHING;
    /// Set in content: added to `nDepth`.
    std::int32_t nDepthOffset = 0;

    /// The creation step: finds the canvas, camera rig and ray caster on its object or below; makes the interface
    /// camera and the safe-area child when missing; sets the camera up; joins the canvas list. The preparation runs
    /// once, however often the step is reached.
    void Awake() override;
    /// The destruction step: leaves the canvas list.
    void OnDestroy() override;

    /// `m_camera`: the interface camera rig, or none.
    CameraBehaviour* Camera() const;
    /// `m_canvas`: the canvas component, or none.
    engine::ui::Canvas* Canvas() const { return m_canvas.Get(); }
    /// `m_raycaster`: the graphic ray caster, or none.
    engine::ui::GraphicRaycaster* GraphicRaycaster() const { return m_raycaster.Get(); }
    /// The safe-area child, or none.
    SafeAreaBehaviour* SafeArea() const;
    /// Width / height of the canvas rectangle's size; 0 without a rectangle.
    float Width();
    float Height();

    /// The live canvases in order of creation (entries of canvases gone without their destruction step read as
    /// missing).
    static const std::vector<engine::Ref<CanvasBehaviour>>& GetList();
    /// The interface object under `screen` (pixels from the bottom left), or none: the first registered canvas whose
    /// ray caster has any hit decides (deliberate, also when a later canvas draws on top), and within it the ray
    /// caster's topmost hit. Canvases without a ray caster are skipped.
    static engine::GameObject* Pick(const engine::Vector2& screen);

protected:
    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::Ref<CameraBehaviour> m_camera;
    engine::Ref<engine::ui::GraphicRaycaster> m_raycaster;
    engine::Ref<SafeAreaBehaviour> m_safeArea;

private:
    void FindOrMakeCamera();
    void SetUpCamera();
    void FindOrMakeSafeArea();
    void FitSafeArea();

    bool m_prepared = false;
    inline static std::vector<engine::Ref<CanvasBehaviour>> s_canvases;
};
