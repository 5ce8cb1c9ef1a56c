#pragma once
/// Settings shared by an interface subtree: an alpha that multiplies everything drawn below it (nested groups
/// multiply on), whether the subtree takes input (`Interactable`) and whether its graphics can be hit by ray casts
/// (`BlocksRaycasts`). `IgnoreParentGroups` makes the subtree ignore the groups above this one.

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float Alpha() const { return m_alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

    /// Product of the alphas of the enabled groups on `object` and its ancestors, up to and including the first
    /// that ignores its parents; 1 with no group.
    static float AlphaAt(const engine::GameObject& object);
    /// False when an enabled group on `object` or above (same cut-off) is not interactable.
    static bool InteractableAt(const engine::GameObject& object);
    /// False when an enabled group on `object` or above (same cut-off) does not block ray casts.
    static bool BlocksRaycastsAt(const engine::GameObject& object);

private:
    friend struct CanvasGroupFields;
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace engine::ui
