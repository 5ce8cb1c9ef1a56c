#pragma once
/// Closes the view it sits in.

#include "engine/core/Ref.h"
#include "interface/buttons/ButtonBehaviour.h"

class ViewBehaviour;

class ButtonClose : public ButtonBehaviour {
public:
    /// The rectangle's initialisation, then the nearest view on this object or above it, inactive ones included.
    void Awake() override;
    /// Releases the view when there is one; true in any case.
    bool Execute() override;

    /// The view this button closes, or none.
    ViewBehaviour* View() const { return m_view.Get(); }

protected:
    engine::Ref<ViewBehaviour> m_view;
};
