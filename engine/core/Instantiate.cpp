/*
 * Copies an object tree and puts the copy into a scene. Cloning takes two passes that share one
 * map from originals to copies: the first builds every object and component, the second copies
 * field values. A scene copy is then attached to a parent or a scene, given its pose, and only at
 * the end refreshed for activity. Template copies stop after the two passes and are returned
 * detached to the caller.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {

std::shared_ptr<GameObject> CloneObjects(const GameObject& original, CopyContext& ctx, bool asTemplate) {
    const bool rect = original.Transform()->Type().InheritedRequiresRect();
    auto copy = GameObject::MakeDetached(original.Name(), rect);
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    // The raw setter matters: `SetActive` could ask the world to refresh an object that is not in
    // a scene yet.
    copy->SetActiveSelfRaw(original.ActiveSelf());
    copy->SetTemplateRaw(asTemplate);
    ctx.map[&original] = copy.get();
    ctx.map[original.Transform()] = copy->Transform();
    const auto& comps = original.Components();
    // Starts at 1 because `MakeDetached` has already made the transform in slot 0.
    for (std::size_t i = 1; i < comps.size(); ++i) {
        const Component& src = *comps[i];
        if (src.Life().destroyed) continue;
        const ComponentType& type = src.Type();
        std::shared_ptr<Component> dst = type.Create();
        if (!dst) continue;  // unregistered or abstract: cannot be copied
        dst->AttachTo(copy.get());
        dst->SetCachedType(&type);
        dst->SetEnabledRaw(src.Enabled());
        copy->MutableComponents().push_back(dst);
        ctx.map[&src] = dst.get();
    }
    for (const auto& child : original.Children()) {
        // All three conditions must hold to skip a child, so one that is pending destruction but
        // not yet gone is still copied.
        if (child->IsPendingDestroy() && !asTemplate && child->IsGone()) continue;
        auto childCopy = CloneObjects(*child, ctx, asTemplate);
        childCopy->SetParentRaw(copy.get());
        copy->MutableChildren().push_back(std::move(childCopy));
    }
    return copy;
}

// Needs the map of the whole tree to be complete, so that a field copied early can be matched to
// an object that comes later in the tree.
void CopyFields(const GameObject& original, CopyContext& ctx) {
    auto* copy = static_cast<GameObject*>(ctx.map.at(&original));
    // Transform pose and the transform type's registered fields (rectangle layout).
    Transform* dt = copy->Transform();
    const Transform* st = original.Transform();
    for (const FieldInfo* f : st->Type().AllFields()) f->copy(st, dt, ctx);
    // A rectangle's position follows from its anchors and anchored position under its new parent.
    if (!st->Type().InheritedRequiresRect()) dt->SetLocalPosition(st->LocalPosition());
    dt->SetLocalRotation(st->LocalRotation());
    dt->SetLocalScale(st->LocalScale());
    const auto& comps = original.Components();
    for (std::size_t i = 1; i < comps.size(); ++i) {
        // Matched through the map, not by index, since skipped components shift positions: with a
        // destroyed component in slot 1, the one in slot 2 is copied to slot 1.
        auto it = ctx.map.find(comps[i].get());
        if (it == ctx.map.end()) continue;
        auto* dst = static_cast<Component*>(it->second);
        for (const FieldInfo* f : comps[i]->Type().AllFields()) f->copy(comps[i].get(), dst, ctx);
    }
    for (const auto& child : original.Children())
        if (ctx.map.count(child.get())) CopyFields(*child, ctx);
}

// Links the copy below `parent`, or makes it a root when there is no parent or the parent belongs
// to a template. Ownership moves into the parent's child list or the scene, and the returned
// pointer does not own.
GameObject* Place(std::shared_ptr<GameObject> copy, Transform* parent) {
    World& world = World::Get();
    GameObject* raw = copy.get();
    if (parent && parent->GameObject() && !parent->GameObject()->IsTemplate()) {
        GameObject* pg = parent->GameObject();
        raw->SetParentRaw(pg);
        // The copies do not carry a scene id over from the original, so the whole subtree takes
        // the parent's.
        World::SetSceneRecursive(*raw, pg->SceneId());
        pg->MutableChildren().push_back(std::move(copy));
    } else {
        world.AddRoot(world.SceneForNewObjects(), std::move(copy));
    }
    raw->Transform()->MarkWorldDirty();
    raw->Transform()->OnParentChanged();
    return raw;
}

} // namespace

std::shared_ptr<GameObject> CloneTree(const GameObject& original, CopyContext& ctx, bool asTemplate) {
    auto copy = CloneObjects(original, ctx, asTemplate);
    CopyFields(original, ctx);
    return copy;
}

static std::shared_ptr<GameObject> CloneForScene(const GameObject* original) {
    CopyContext ctx;
    auto copy = CloneTree(*original, ctx, false);
    // Only the root is renamed: "Crate" becomes "Crate(Clone)", while its children keep their
    // names.
    copy->SetName(original->Name() + "(Clone)");
    return copy;
}

static bool CheckOriginal(const GameObject* original) {
    if (!original || original->IsGone()) {
        Log::Warning("Instantiate: the original is missing");
        return false;
    }
    return true;
}

GameObject* Instantiate(const GameObject* original) {
    if (!CheckOriginal(original)) return nullptr;
    // The copy becomes a root, where local and world pose agree. A scene original at local x = 2
    // under an unrotated, unscaled parent at x = 10 therefore gives a copy at x = 12. A template
    // supplies its local pose instead.
    const Vector3 position = original->IsTemplate() ? original->Transform()->LocalPosition()
                                                    : original->Transform()->Position();
    const Quaternion rotation = original->IsTemplate() ? original->Transform()->LocalRotation()
                                                       : original->Transform()->Rotation();
    GameObject* raw = Place(CloneForScene(original), nullptr);
    raw->Transform()->SetLocalPosition(position);
    raw->Transform()->SetLocalRotation(rotation);
    // Comes last so that whatever activation triggers sees the final parent and pose.
    World::Get().RefreshActive(*raw);
    return raw;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!CheckOriginal(original)) return nullptr;
    const Vector3 position = original->Transform()->Position();
    const Quaternion rotation = original->Transform()->Rotation();
    GameObject* raw = Place(CloneForScene(original), parent);
    // Otherwise the copied local pose is kept. With a plain root original at x = 3 and an
    // unrotated, unscaled parent at x = 10, staying gives world x = 3 (local -7), and not staying
    // gives world x = 13.
    if (worldPositionStays && !original->IsTemplate()) {
        raw->Transform()->SetPosition(position);
        raw->Transform()->SetRotation(rotation);
    }
    World::Get().RefreshActive(*raw);
    return raw;
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!CheckOriginal(original)) return nullptr;
    GameObject* raw = Place(CloneForScene(original), parent);
    // The pose is in world space even with a parent, so it can be set only after placing: x = 5
    // under an unrotated, unscaled parent at x = 2 becomes local x = 3.
    raw->Transform()->SetPosition(position);
    raw->Transform()->SetRotation(rotation);
    World::Get().RefreshActive(*raw);
    return raw;
}

} // namespace engine
