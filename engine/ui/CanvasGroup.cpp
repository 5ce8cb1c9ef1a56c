/*
 * Works out what the canvas groups on an object and above it add up to. The three static queries
 * share one upward walk, ForEachGroup, and so agree on which groups count. Nothing is cached: each
 * query climbs the parents again.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {
/// Visits the enabled groups from `object` upwards, stopping after one that ignores its parents.
template <class Fn>
void ForEachGroup(const engine::GameObject& object, Fn&& fn) {
    for (const engine::GameObject* g = &object; g; g = g->ParentObject()) {
        bool stop = false;
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            // A disabled group neither contributes nor ends the walk, even when it ignores its
            // parents.
            if (!group->Enabled()) continue;
            fn(*group);
            // The stop takes effect after the whole object is done, so groups beside the ignoring
            // one still count.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }

// Alpha 0.5 on the object and 0.5 on its parent give 0.25; if the object's group ignores its
// parents, the result is 0.5.
float CanvasGroup::AlphaAt(const engine::GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool CanvasGroup::InteractableAt(const engine::GameObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { interactable = interactable && g.Interactable(); });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const engine::GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.BlocksRaycasts(); });
    return blocks;
}

struct CanvasGroupFields {
    static void Describe(TypeBuilder<CanvasGroup>& type) {
        type.Field("alpha", &CanvasGroup::m_alpha);
        type.Field("interactable", &CanvasGroup::m_interactable);
        type.Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts);
        type.Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
    }
};

SCOPESHOT_COMPONENT(CanvasGroup, Component) {
    type.RequiresRect();
    CanvasGroupFields::Describe(type);
}

} // namespace engine::ui
