#pragma once
/// A scene object's pose. Left-handed, +X right, +Y up, +Z forward; Euler degrees apply Z, then X, then Y and read
/// back from the quaternion. Always the first component of its object. The hierarchy links objects: a parent's
/// children are owned through it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
public:
    Transform();
    ~Transform() override;
    bool HasEnabledFlag() const override { return false; }

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Quaternion LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& scale);
    /// World scale as the product of local scales (rotation ignored).
    Vector3 LossyScale() const;
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    /// A direction of length <= 0.00001 leaves the rotation as it is.
    void SetForward(const Vector3& direction);
    void SetUp(const Vector3& direction);
    void SetRight(const Vector3& direction);
    void LookAt(const Vector3& point, const Vector3& up = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& up = Vector3::Up());
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    // --- hierarchy ---
    Transform* Parent() const;
    /// Top level = the object's own scene; a parent in another scene moves it there. Refused for a parent inside
    /// this transform's own subtree, or across templates and scenes.
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform* Root() const;
    int ChildCount() const;
    Transform* GetChild(int index) const;
    /// A direct child by exact name, or a path "a/b"; inactive children included.
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform* parent) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void DetachChildren();

    /// Set on every pose change of this transform or an ancestor; the physics sync clears it.
    bool HasChanged() const { return m_hasChanged; }
    void SetHasChanged(bool changed) { m_hasChanged = changed; }

    // --- engine use only ---
    void MarkWorldDirty();
    /// Called after the parent link changed (rect transforms recompute their layout).
    virtual void OnParentChanged() {}
    /// Called on any pose change (rect transforms keep their anchored position in step).
    virtual void OnLocalPoseWritten() {}

protected:
    void UpdateWorld() const;

    Vector3 m_localPosition{0, 0, 0};
    Quaternion m_localRotation = Quaternion::Identity();
    Vector3 m_localScale{1, 1, 1};

private:
    mutable bool m_worldDirty = true;
    mutable Vector3 m_worldPosition{0, 0, 0};
    mutable Quaternion m_worldRotation = Quaternion::Identity();
    mutable Matrix4x4 m_localToWorld = Matrix4x4::Identity();
    bool m_hasChanged = true;
};

} // namespace engine
