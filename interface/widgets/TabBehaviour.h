#pragma once
/// A tab button: a click selects it in the `TabController` on its object or above it.

#include "engine/core/Ref.h"
#include "interface/buttons/ButtonBehaviour.h"

class TabController;

class TabBehaviour : public ButtonBehaviour {
public:
    /// The controller on the tab's object or above it (inactive ones included), found at creation; none without.
    engine::Ref<TabController> m_controller;

    /// Once: the rectangle's creation step, then the controller.
    void Awake() override;
    /// `Select` of the controller with this tab when there is one; true.
    bool Execute() override;

    /// The tab lost the selection; nothing here.
    virtual void Unselect();
    /// The tab was selected (again); runs the creation step when it has not run yet.
    virtual void OnSelect();

protected:
    /// The creation step has run.
    bool m_created = false;
};
