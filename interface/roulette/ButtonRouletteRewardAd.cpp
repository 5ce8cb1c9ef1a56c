/*
 * Passes a press on to the wheel view above it, and ignores the press while that wheel turns.
 */
#include "interface/roulette/ButtonRouletteRewardAd.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "interface/roulette/RouletteReward.h"

bool ButtonRouletteRewardAd::Execute() {
    engine::GameObject* own = GameObject();
    RouletteReward* wheel = own ? own->GetComponentInParent<RouletteReward>(true) : nullptr;
    if (wheel && !wheel->IsSpinning()) {
        // Must come before Roll, which returns at once while bCompleted is set.
        wheel->Uncomplete();
        wheel->Roll();
    }
    return true;
}

SCOPESHOT_COMPONENT(ButtonRouletteRewardAd, ButtonBehaviour) {}
