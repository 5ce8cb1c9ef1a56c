#pragma once
/// Base of interface controls that take input: the interactable flag (and the canvas groups above, which can take
/// it away), the selection, and the colour-tint transition of a target graphic, applied at once: normal,
/// highlighted (pointer inside), pressed (pressed and inside), selected, disabled (not interactable).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class Graphic;

/// The tint colours of a selectable's transition.
struct ColorBlock {
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    engine::Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    engine::Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    engine::Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    /// Multiplies every tint.
    float colorMultiplier = 1.0f;
};

enum class Transition { None, ColorTint };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// The own flag, and no canvas group above saying otherwise.
    bool IsInteractable() const;
    /// The graphic the transition tints (the graphic on the own object when none was set).
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    ui::Transition Transition() const { return m_transition; }
    void SetTransition(ui::Transition transition);
    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);

    /// Makes this the event system's selected object.
    void Select();
    bool IsPressed() const { return m_pointerDown && m_pointerInside; }
    bool IsHighlighted() const { return m_pointerInside; }
    bool IsSelected() const;
    SelectionState CurrentState() const;
    /// Applies the tint of the current state now.
    void RefreshTransition();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct SelectableFields;
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    ui::Transition m_transition = ui::Transition::ColorTint;
    ColorBlock m_colors;
    bool m_pointerDown = false;
    bool m_pointerInside = false;
};

} // namespace engine::ui

#include "engine/core/FieldCodec.h"
SCOPESHOT_RECORD_TYPE(engine::ui::ColorBlock)
