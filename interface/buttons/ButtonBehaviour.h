#pragma once
/// Base of every pressable element of the interface. The content binds the interface button's click to `OnClick`,
/// which plays the shared click sound and then runs the button's action, `Execute`, all behind the global input
/// switch. Subclasses override `Execute` (and the pointer hooks) for their own behaviour.

#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/shell/RectTransformBehaviour.h"

class ButtonBehaviour : public RectTransformBehaviour, public engine::ui::PointerDownHandler {
public:
    /// The click handler: nothing at all while input is off; otherwise the click sound, then `Execute` only while this
    /// component is enabled (a disabled button still clicks audibly, on purpose). The result of `Execute` is dropped.
    virtual void OnClick();
    /// Hook for subclasses, given the pointer-down event data (none when there is none); empty here.
    virtual void OnPointerPress(engine::ui::PointerEventData* data);
    /// The toolkit's pointer-down event: hands its data to `OnPointerPress`.
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    /// Hook for subclasses; empty here.
    virtual void Active();
    /// The button's action; the base does nothing and answers false.
    virtual bool Execute();
    /// Hook for subclasses; empty here.
    virtual void Inactive();
    /// Frees the grey copies of the graphics that go with this button.
    void OnDestroy() override;

    /// With `on`: every graphic on this object and below that carries no `Ungrayscale` gets a fresh copy of the grey
    /// interface material "Materials/UI/UI - Gray Default" (nothing when it cannot be loaded). Without: every graphic
    /// below whose material is named "UI - Gray Default" goes back to the toolkit's default material.
    void Grayscale(bool on);
};
