#pragma once
/// Base of a full-canvas screen of the studio library: it can be shown, hidden and told that the back key was
/// pressed. Each screen class supplies its own set-up (`Init`) and back-key reaction.

#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace Ardentix::Standard {

class BaseScreen : public engine::Component {
public:
    /// Called after `Show` made the screen active; empty by default.
    engine::Action<> ShowAction;
    /// Called after `Hide` made the screen inactive; empty by default.
    engine::Action<> HideAction;

    /// The screen's own set-up, run once by its container.
    virtual void Init() = 0;
    /// Makes the screen's object active, then calls `ShowAction` when set.
    virtual void Show();
    /// Makes the screen's object inactive, then calls `HideAction` when set.
    virtual void Hide();
    /// What the screen does when the back key reaches it.
    virtual void OnClickBackButton() = 0;
};

} // namespace Ardentix::Standard
