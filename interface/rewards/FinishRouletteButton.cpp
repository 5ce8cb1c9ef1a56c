/*
 * Pays out the roulette and queues the finish view's move to the next stage. `Execute` makes its
 * checks before it changes anything, so a false result means no payout. After paying it disables
 * the view and itself, and as it needs both enabled, a second call pays nothing until they are
 * enabled again.
 */
#include "interface/rewards/FinishRouletteButton.h"

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/queue/MessageDispatcher.h"
#include "interface/finish/ViewFinish.h"
#include "interface/rewards/FinishRoulette.h"

namespace {
constexpr float kHandOffSeconds = 2.0f;
}

bool FinishRouletteButton::Execute() {
    ViewFinish* finish = ViewFinish::Get();
    if (!Enabled() || !finish || !finish->Enabled()) return false;
    FinishRoulette* roulette = FinishRoulette::Get();
    if (!roulette) {
        // Nothing to take: the button stays usable for when a roulette appears.
        static bool logged = false;
        if (!logged) engine::Log::Warning("FinishRouletteButton: no roulette to take");
        logged = true;
        return false;
    }
    engine::GameObject* own = GameObject();
    // The coins start at the button, or at the world origin when it has no object.
    roulette->Take(own ? own->Transform()->Position() : engine::Vector3(0.0f, 0.0f, 0.0f));
    MessageDispatcher::Post(engine::Callback::Bind<&ViewFinish::funcNextStage>(finish), kHandOffSeconds, 0);
    finish->SetEnabled(false);
    SetEnabled(false);
    return true;
}

SCOPESHOT_COMPONENT(FinishRouletteButton, ButtonBehaviour) {}
