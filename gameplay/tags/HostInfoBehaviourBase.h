#pragma once
/// A host's name tag: the host's country flag and name over its head, shown when play starts.

#include <string>

#include "engine/core/Ref.h"
#include "gameplay/tags/CharacterInfoBehaviour.h"

class HostBehaviour;
namespace engine::ui {
class Image;
class TextGraphic;
}

class HostInfoBehaviourBase : public CharacterInfoBehaviour {
public:
    /// Abstract: hosts carry `HostInfoBehaviour` or `PlayerInfoBehaviour`.
    ~HostInfoBehaviourBase() override = 0;

    /// The host in the tag's parent chain, or none.
    engine::Ref<HostBehaviour> m_host;
    /// Where the flag is shown (set on the component); none skips the flag.
    engine::Ref<engine::ui::Image> m_flag;
    /// The first text among the tag's active children, or none.
    engine::Ref<engine::ui::TextGraphic> m_nameText;

    /// The character tag's initialisation, then the host and the name text.
    void Awake() override;
    /// Flag and name from the host, a tracking component that follows the host, then detaches (also without host).
    void Start() override;
    /// Counts the show time down, hiding the tag when it runs out.
    void Update() override;
    /// Shows the tag's object for 3 seconds.
    void Active() override;
    /// Hides the tag's object.
    void Inactive() override;
    /// The text shown as the name; empty without a text.
    std::string Name() const;
};
