#pragma once
/// The studio's start-up logo: shown for `showTime` seconds of real time, then hidden, with `DeactivateAction`
/// called right after. The start-up loader stretches the time so that the logo stays until the game controller
/// removes it. The first logo screen becomes `Instance`; a later one makes its own object inactive.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Ardentix::Standard {

class LogoScreen : public engine::Component {
public:
    /// The live logo screen; set by the first one at its creation and never cleared.
    inline static engine::Ref<LogoScreen> Instance;

    /// Seconds of real time the logo stays; read when the wait begins, before the first frame.
    float showTime = 2.0f;
    /// Called right after the logo has hidden itself; several listeners may subscribe.
    engine::Event<> DeactivateAction;

    /// True when the live logo screen's object is active in the hierarchy; false without one.
    static bool Active();

    /// The creation step: a second logo screen makes its own object inactive; the first becomes `Instance`.
    void Awake() override;
    /// Before the first frame: starts the wait that hides the logo.
    void Start() override;

private:
    engine::Routine HideAfterShowTime();
};

} // namespace Ardentix::Standard
