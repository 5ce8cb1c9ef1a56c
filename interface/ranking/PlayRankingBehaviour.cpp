#include "interface/ranking/PlayRankingBehaviour.h"

#include "engine/core/ComponentType.h"

void PlayRankingBehaviour::Awake() {
    instance = this;
    RectTransformBehaviour::Awake();
}

void PlayRankingBehaviour::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(PlayRankingBehaviour, RectTransformBehaviour) { type.RequiresRect(); }
