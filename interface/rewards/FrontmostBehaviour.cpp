/*
 * Moves its object behind later sibling views in the child order, once per late update and only
 * when such a view exists.
 */
#include "interface/rewards/FrontmostBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "interface/views/ViewBehaviour.h"

void FrontmostBehaviour::LateUpdate() {
    engine::GameObject* own = GameObject();
    engine::GameObject* parent = own ? own->ParentObject() : nullptr;
    if (!parent) return;
    const auto& siblings = parent->Children();
    const int self = own->Transform()->SiblingIndex();
    // For children A, self, view, B the last view is at 2; taking self out shifts it to 1, so
    // index 2 gives A, view, self, B.
    int last = -1;
    for (int i = self + 1; i < static_cast<int>(siblings.size()); ++i) {
        engine::GameObject* other = siblings[static_cast<std::size_t>(i)].get();
        if (other->GetComponent<ViewBehaviour>() && !other->GetComponent<FrontmostBehaviour>()) last = i;
    }
    // Taken out first, so index `last` is the place just past that view.
    if (last > self) own->Transform()->SetSiblingIndex(last);
}

SCOPESHOT_COMPONENT(FrontmostBehaviour, engine::Component) {}
