/*
 * Walks a canvas's tree depth first and hands each enabled graphic to a visitor with the alpha,
 * ray cast flag and masks in force there. One TraversalState serves the whole recursion: Visit
 * changes it on the way down and restores it before returning, while drawIndex keeps counting. A
 * visitor that needs the state later must copy it.
 */
#include "engine/ui/CanvasTraversal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {

void CanvasTraversal::Walk(Canvas& canvas, bool skipOwnRaycasters, const Visitor& visit) {
    engine::GameObject* object = canvas.GameObject();
    if (!object || !object->ActiveInHierarchy()) return;
    TraversalState state;
    // Groups above the canvas count too.
    if (engine::GameObject* parent = object->ParentObject()) {
        // Starts at the parent because Visit applies the canvas object's own groups; starting at
        // the object would count them twice.
        state.groupAlpha = CanvasGroup::AlphaAt(*parent);
        state.blocksRaycasts = CanvasGroup::BlocksRaycastsAt(*parent);
    }
    Visit(*object, canvas, skipOwnRaycasters, state, visit);
}

void CanvasTraversal::Visit(engine::GameObject& object, Canvas& root, bool skipOwnRaycasters, TraversalState& state,
                            const Visitor& visit) {
    // The walked canvas itself is exempt from both tests. They return before the state is touched,
    // so nothing needs restoring.
    if (Canvas* nested = object.GetComponent<Canvas>(); nested && nested != &root) {
        if (!nested->Enabled()) return;
        if (skipOwnRaycasters)
            for (GraphicRaycaster* r : object.GetComponents<GraphicRaycaster>())
                if (r->Enabled()) return;
    }
    const float alphaAbove = state.groupAlpha;
    const bool blocksAbove = state.blocksRaycasts;
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        // Replaces what came from above: under alpha 0.5, a group of 0.8 that ignores its parents
        // gives 0.8 instead of 0.4. Masks stay in force.
        if (group->IgnoreParentGroups()) {
            state.groupAlpha = group->Alpha();
            state.blocksRaycasts = group->BlocksRaycasts();
        } else {
            state.groupAlpha *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->Enabled()) continue;
        visit(*graphic, state);
        ++state.drawIndex;
    }
    // Masks are added after the object's own graphics were visited, so a mask clips its
    // descendants only.
    const std::size_t masksAbove = state.masks.size();
    for (RectMask* mask : object.GetComponents<RectMask>())
        if (mask->Enabled()) state.masks.push_back(mask);
    // A copy of the child list: a visitor (a mesh modifier, a handler) may reparent objects meanwhile.
    const auto children = object.Children();
    for (const auto& child : children)
        if (child->ActiveInHierarchy()) Visit(*child, root, skipOwnRaycasters, state, visit);
    // Without these restores the next sibling would inherit this object's masks, alpha and ray
    // cast flag.
    state.masks.resize(masksAbove);
    state.groupAlpha = alphaAbove;
    state.blocksRaycasts = blocksAbove;
}

} // namespace engine::ui
