#pragma once
/// Holds at most one selected tab among the tabs below it and selects the default tab at its first frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TabBehaviour;

class TabController : public engine::Component {
public:
    /// The tab selected at the first frame (set in the scene); none selects nothing.
    engine::Ref<TabBehaviour> m_default;
    /// The selected tab, or none.
    engine::Ref<TabBehaviour> m_current;

    /// Selects `m_default` when it is set.
    void Start() override;

    /// Nothing for none. Otherwise the previously selected other tab gets `Unselect`, `tab` becomes the current one
    /// and gets `OnSelect` (also when it already was the current one).
    void Select(TabBehaviour* tab);
    /// The selected tab, or none.
    TabBehaviour* Current() const { return m_current.Get(); }
};
