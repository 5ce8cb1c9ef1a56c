#include "framework/shell/CGame.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Find.h"
#include "engine/core/Object.h"

bool CGame::IsPreChallenge() { return GameBehaviour::nPreMode == GameMode::CHALLENGE; }

void CGame::Start() {
    // The logo screen is a studio library class; it is looked up by its registered name so that the controller does
    // not wait for that library. Its end action never runs on purpose: the logo simply goes when the game starts.
    const engine::ComponentType* logoType = engine::ComponentType::Find("LogoScreen");
    if (!logoType) return;
    for (engine::Component* component : engine::FindObjectsOfType<engine::Component>()) {
        if (component->Life().destroyMarked || !component->Type().IsSubclassOf(*logoType)) continue;
        engine::Destroy(component->GameObject());
        return;
    }
}

SCOPESHOT_COMPONENT(CGame, GameBehaviour) {}
