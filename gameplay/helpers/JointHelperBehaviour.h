#pragma once
/// A drag handle with a kind and the trailing switch; it never goes below the floor (y 0).

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "gameplay/helpers/JointHelperBehaviourBase.h"

class RagdollJointBehaviour;

/// The kind of a handle; only its accessor reads it.
enum class JointHelperType : std::int32_t { NOTHING = 0, HEAD = 1, END = 2 };

template <>
struct engine::EnumNames<JointHelperType> {
    /// Content names of the handle kinds.
    static const std::vector<std::pair<const char*, JointHelperType>>& Table();
};

class JointHelperBehaviour : public JointHelperBehaviourBase {
public:
    /// The trailing component on the handle's object, looked up on first use.
    engine::Ref<RagdollJointBehaviour> m_ragdoll;
    /// The handle's kind (set on the component).
    JointHelperType nHelper = JointHelperType::NOTHING;
    /// Whether this handle trails its part while another handle is held (set on the component).
    bool allowRagdoll = true;

    /// Keeps the handle at or above the floor.
    void Update() override;
    /// `nHelper`.
    JointHelperType Type() const { return nHelper; }
    /// `m_ragdoll`, looked up on the own object on first use.
    RagdollJointBehaviour* Ragdoll();
};
