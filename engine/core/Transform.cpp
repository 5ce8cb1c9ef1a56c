/*
 * Stores a local pose and derives the world pose from it on demand. Writes change the local
 * fields, mark the whole subtree dirty and then call a hook; world setters first convert their
 * value into the parent's space. World reads go through UpdateWorld, which brings the parent up to
 * date before this transform. The hierarchy itself lives in GameObject and in the scenes' root
 * lists, so the parenting methods move owning pointers there and tell World's observers
 * afterwards.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform::Transform() = default;
Transform::~Transform() = default;

// Goes through the whole subtree even where it is already dirty, so the changed flag reaches each
// descendant. UpdateWorld depends on this: a clean transform returns its cache without asking its
// parent.
void Transform::MarkWorldDirty() {
    m_worldDirty = true;
    m_hasChanged = true;
    if (engine::GameObject* g = GameObject())
        for (auto& child : g->Children()) child->Transform()->MarkWorldDirty();
}

void Transform::UpdateWorld() const {
    if (!m_worldDirty) return;
    const Transform* parent = Parent();
    const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    if (parent) {
        // The parent's cached matrix is read directly below, so it has to be current first.
        parent->UpdateWorld();
        m_localToWorld = parent->m_localToWorld * local;
        // Rotation is combined apart from the matrix, which also contains scale; normalizing stops
        // rounding errors from growing down the chain.
        m_worldRotation = (parent->m_worldRotation * m_localRotation).Normalized();
        // With an unrotated parent at (10,0,0) and scale 2, local (1,0,0) lands at world (12,0,0).
        m_worldPosition = parent->m_localToWorld.MultiplyPoint3x4(m_localPosition);
    } else {
        m_localToWorld = local;
        m_worldRotation = m_localRotation;
        m_worldPosition = m_localPosition;
    }
    m_worldDirty = false;
}

Transform* Transform::Parent() const {
    engine::GameObject* g = GameObject();
    engine::GameObject* p = g ? g->ParentObject() : nullptr;
    return p ? p->Transform() : nullptr;
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return m_worldPosition;
}

// The inverse of the mapping in UpdateWorld: under a parent at x = 10 with scale 2, world x = 12
// is stored as local x = 1.
void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// The local setters share this order: store, mark dirty, then call the hook, so that code run by
// the hook already reads the new world pose.
void Transform::SetLocalPosition(const Vector3& position) {
    m_localPosition = position;
    MarkWorldDirty();
    OnLocalPoseWritten();
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return m_worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    // Undoes the parent's rotation on the left, because UpdateWorld computes world as parent times
    // local.
    SetLocalRotation(parent ? (parent->Rotation().Inverse() * rotation).Normalized() : rotation.Normalized());
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    m_localRotation = rotation.Normalized();
    MarkWorldDirty();
    OnLocalPoseWritten();
}

void Transform::SetLocalScale(const Vector3& scale) {
    m_localScale = scale;
    MarkWorldDirty();
    OnLocalPoseWritten();
}

// Multiplies the scales up the chain axis by axis and ignores rotation: (1,3,1) under (2,1,1)
// gives (2,3,1). Where a child is rotated under an uneven scale, the matrix holds a skew that this
// vector cannot express.
Vector3 Transform::LossyScale() const {
    Vector3 s = m_localScale;
    for (const Transform* p = Parent(); p; p = p->Parent()) {
        const Vector3 ps = p->m_localScale;
        s = Vector3(s.x * ps.x, s.y * ps.y, s.z * ps.z);
    }
    return s;
}

Vector3 Transform::EulerAngles() const { return Rotation().EulerAngles(); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(Quaternion::Euler(d)); }
Vector3 Transform::LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& d) { SetLocalRotation(Quaternion::Euler(d)); }

// Two separate writes, so the subtree is marked and the hook called twice.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Forward() const { return Rotation() * Vector3::Forward(); }
Vector3 Transform::Right() const { return Rotation() * Vector3::Right(); }
Vector3 Transform::Up() const { return Rotation() * Vector3::Up(); }

// Directions no longer than this have no reliable heading; the look methods then leave the
// rotation as it is.
static constexpr float kMinLook = 0.00001f;

void Transform::SetForward(const Vector3& direction) {
    if (direction.Magnitude() <= kMinLook) return;
    SetRotation(Quaternion::LookRotation(direction, Vector3::Up()));
}

// Turns from world up to the direction, not from the current pose, so the earlier heading is lost.
void Transform::SetUp(const Vector3& direction) {
    if (direction.Magnitude() <= kMinLook) return;
    SetRotation(Quaternion::FromToRotation(Vector3::Up(), direction));
}

void Transform::SetRight(const Vector3& direction) {
    if (direction.Magnitude() <= kMinLook) return;
    SetRotation(Quaternion::FromToRotation(Vector3::Right(), direction));
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
    const Vector3 direction = point - Position();
    if (direction.Magnitude() <= kMinLook) return;
    SetRotation(Quaternion::LookRotation(direction, up));
}

void Transform::LookAt(const Transform& target, const Vector3& up) { LookAt(target.Position(), up); }

// A local delta is rotated but not scaled, so moving by (0,0,1) covers one world unit whatever
// this object's own scale.
void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::World) SetPosition(Position() + delta);
    else SetPosition(Position() + TransformDirection(delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world axes.
void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) SetLocalRotation(m_localRotation * q);
    else SetRotation(q * Rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self) SetLocalRotation(m_localRotation * Quaternion::AngleAxis(degrees, axis));
    else SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
}

// Orbits and turns by the same rotation, so the object keeps the same side towards the point. Half
// a turn about the up axis through the origin takes (1,0,0) to (-1,0,0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    UpdateWorld();
    return m_localToWorld.MultiplyPoint3x4(point);
}
Vector3 Transform::TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
// Applies rotation and scale but no translation, unlike TransformDirection, which keeps the
// length.
Vector3 Transform::TransformVector(const Vector3& vector) const {
    UpdateWorld();
    return m_localToWorld.MultiplyVector(vector);
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    UpdateWorld();
    // The inverse is computed on each call and not cached, so in a loop over many points it pays
    // to fetch WorldToLocalMatrix once.
    return m_localToWorld.Inverse().MultiplyPoint3x4(point);
}
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Rotation().Inverse() * direction;
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    UpdateWorld();
    return m_localToWorld.Inverse().MultiplyVector(vector);
}
Matrix4x4 Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return m_localToWorld;
}
Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

// ---------------------------------------------------------------------------------------------------------------
// Hierarchy

Transform* Transform::Root() const {
    const Transform* t = this;
    while (Transform* p = t->Parent()) t = p;
    return const_cast<Transform*>(t);
}

int Transform::ChildCount() const {
    engine::GameObject* g = GameObject();
    return g ? static_cast<int>(g->Children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    engine::GameObject* g = GameObject();
    if (!g || index < 0 || index >= static_cast<int>(g->Children().size())) return nullptr;
    return g->Children()[static_cast<std::size_t>(index)]->Transform();
}

// Walks one name per level: "Arm/Hand" looks for Arm among the children, then for Hand among
// Arm's. The first child with a matching name is taken and there is no way back, so a second Arm
// that does hold a Hand is not tried. Inactive children are not filtered out here.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : current->GameObject()->Children())
            if (child->Name() == part) {
                next = child->Transform();
                break;
            }
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // `current` is still this transform only if the path was empty, which counts as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// A transform counts as a child of itself, and SetParent relies on that to refuse an object as its
// own parent. Null gives false.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == parent) return true;
    return false;
}

int Transform::SiblingIndex() const {
    engine::GameObject* g = GameObject();
    if (!g) return 0;
    // Roots have no parent list, so their position comes from the scene's root list.
    const auto* list = g->ParentObject() ? &g->ParentObject()->Children() : nullptr;
    if (!list) {
        SceneData* scene = World::Get().FindScene(g->SceneId());
        if (!scene) return 0;
        list = &scene->roots;
    }
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == g) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    engine::GameObject* g = GameObject();
    if (!g) return;
    std::vector<std::shared_ptr<engine::GameObject>>* list = nullptr;
    if (g->ParentObject()) list = &g->ParentObject()->MutableChildren();
    else if (SceneData* scene = World::Get().FindScene(g->SceneId())) list = &scene->roots;
    if (!list || list->empty()) return;
    auto it = std::find_if(list->begin(), list->end(), [g](const auto& p) { return p.get() == g; });
    if (it == list->end()) return;
    // Holds a reference across the erase, which could otherwise destroy the object.
    auto owned = *it;
    list->erase(it);
    // Clamped after the removal, so the index refers to the list without this object: of three
    // siblings two remain, and index 2 means the end. SetAsLastSibling passes a huge index and
    // relies on this.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, std::move(owned));
    OnParentChanged();
    for (WorldObserver* o : World::Get().Observers()) o->OnParentChanged(*this);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Checks everything before changing anything, so a refused move leaves the hierarchy as it was.
// Passing the current parent sends no notices and keeps the sibling order.
void Transform::SetParent(Transform* parent, bool keepWorld) {
    engine::GameObject* g = GameObject();
    if (!g) return;
    if (parent == Parent()) {
        if (!parent) return;
        return;
    }
    if (parent && parent->IsChildOf(this)) {
        Log::Warning("Cannot make " + g->Name() + " a child of its own descendant " + parent->GameObject()->Name());
        return;
    }
    if (parent && parent->GameObject()->IsTemplate() != g->IsTemplate()) {
        Log::Warning("Cannot move " + g->Name() + " between a template and a scene");
        return;
    }
    // The world pose has to be read before Detach, while the old parent chain still applies.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();

    World& world = World::Get();
    // Holds the object alive until the new list takes it over.
    std::shared_ptr<engine::GameObject> owned = world.Detach(*g);
    if (!owned) return;
    if (parent) {
        engine::GameObject* pg = parent->GameObject();
        g->SetParentRaw(pg);
        // The subtree takes on the new parent's scene, so that scene lookups by its objects agree
        // with where they now hang.
        World::SetSceneRecursive(*g, pg->SceneId());
        pg->MutableChildren().push_back(std::move(owned));
    } else {
        world.AddRoot(g->IsTemplate() ? 0 : g->SceneId(), std::move(owned));
    }
    // Writes the fields directly instead of using the setters, so dirty marking and notices happen
    // once, below. Without keepWorld the local values stay and the object moves with its new
    // parent.
    if (keepWorld) {
        const Transform* p = Parent();
        m_localPosition = p ? p->InverseTransformPoint(worldPos) : worldPos;
        m_localRotation = p ? (p->Rotation().Inverse() * worldRot).Normalized() : worldRot;
        if (p) {
            const Vector3 ps = p->LossyScale();
            // World scale 3 under a parent scale of 2 gives local 1.5. On an axis where the
            // parent's scale is 0, no local value can restore the size, so the world scale is
            // stored unchanged.
            auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
            m_localScale = Vector3(safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z));
        } else {
            m_localScale = worldScale;
        }
    }
    MarkWorldDirty();
    OnParentChanged();
    for (WorldObserver* o : world.Observers()) o->OnParentChanged(*this);
    // Comes last, so anything the active change triggers sees the final pose and parent.
    world.RefreshActive(*g);
}

// Each SetParent call removes the last child from the list, which is what ends the loop. World
// poses are kept, and the last child leaves first.
void Transform::DetachChildren() {
    engine::GameObject* g = GameObject();
    if (!g) return;
    while (!g->Children().empty()) g->Children().back()->Transform()->SetParent(nullptr, true);
}

SCOPESHOT_COMPONENT(Transform, Component) {
    type.Single(SingleRule::Transform);
}

} // namespace engine
