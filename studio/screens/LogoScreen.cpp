#include "studio/screens/LogoScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace Ardentix::Standard {

bool LogoScreen::Active() {
    LogoScreen* live = Instance.Get();
    return live && live->GameObject() && live->GameObject()->ActiveInHierarchy();
}

void LogoScreen::Awake() {
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
}

void LogoScreen::Start() { StartRoutine(HideAfterShowTime()); }

engine::Routine LogoScreen::HideAfterShowTime() {
    // Real time on purpose: the logo ends even while the game's time scale is 0.
    co_await engine::Wait::Realtime(showTime);
    GameObject()->SetActive(false);
    DeactivateAction.Invoke();
}

SCOPESHOT_COMPONENT(LogoScreen, engine::Component) { type.Field("showTime", &LogoScreen::showTime); }

} // namespace Ardentix::Standard
