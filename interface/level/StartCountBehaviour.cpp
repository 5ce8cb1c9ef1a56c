#include "interface/level/StartCountBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "gameplay/stage/StageBehaviour.h"

void StartCountBehaviour::Awake() {
    instance = this;
    TransformBehaviour::Awake();
}

void StartCountBehaviour::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
    // A count that goes with its scene (stage change) or with the application must not start play steps on a dying
    // stage: they would toggle the persistent screens in the middle of the transition.
    if (m_quitting || !SceneStays()) return;
    StageBehaviour* stage = StageBehaviour::Get();
    if (!stage || stage->Life().destroyMarked) return;
    stage->OnStart();
}

void StartCountBehaviour::OnApplicationQuit() { m_quitting = true; }

// An unloading scene marks every one of its top-level objects for destruction before the pass runs; a count that
// ends by itself leaves the others standing.
bool StartCountBehaviour::SceneStays() {
    engine::GameObject* own = GameObject();
    if (!own) return false;
    const engine::Scene scene = own->Scene();
    if (!scene.IsLoaded()) return false;
    for (engine::GameObject* root : scene.RootObjects())
        if (!root->IsPendingDestroy()) return true;
    return false;
}

SCOPESHOT_COMPONENT(StartCountBehaviour, TransformBehaviour) {}
