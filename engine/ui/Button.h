#pragma once
/// A pressable control. A click is a left press and release on the button while over it, when the button is
/// interactable (canvas groups included), enabled and active; the click runs OnClick's listeners. Switches are
/// buttons too: there is no toggle component.

#include "engine/ui/ListenerList.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public PointerClickHandler {
public:
    /// The click listeners: content entries, then those added in code.
    ListenerList& OnClick() { return m_onClick; }
    const ListenerList& OnClick() const { return m_onClick; }

    /// Runs the listeners as a click would, when active, enabled and interactable.
    void Press();

    void OnPointerClick(PointerEventData& data) override;

private:
    friend struct ButtonFields;
    ListenerList m_onClick;
};

} // namespace engine::ui
