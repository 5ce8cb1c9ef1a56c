/*
 * Fills a host's tag with flag and name, makes it follow the host and limits how long it shows.
 * `Awake` finds the host and the text that `Start` reads, and `Start` detaches the tag last,
 * because both the host lookup and the offset depend on the parent. `Active` and `Update` share
 * `fShowTime`, and here its end hides the whole tag, not just a life bar.
 */
#include "gameplay/tags/HostInfoBehaviourBase.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "framework/util/Utility.h"
#include "gameplay/hosts/HostBehaviour.h"

// A pure virtual destructor still needs a body, because the destructors of derived classes call
// it.
HostInfoBehaviourBase::~HostInfoBehaviourBase() = default;

void HostInfoBehaviourBase::Awake() {
    // Tested before the base call: that call caches the rectangle, so a later test would skip the
    // host and text lookup.
    if (m_rectTransform) return;
    CharacterInfoBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    if (!m_host) m_host = own->GetComponentInParent<HostBehaviour>();
    if (!m_nameText) m_nameText = own->GetComponentInChildren<engine::ui::TextGraphic>(false);
}

void HostInfoBehaviourBase::Start() {
    HostBehaviour* host = m_host.Get();
    if (host) {
        if (engine::ui::Image* flag = m_flag.Get()) {
            // An unknown country has no flag: an image without a sprite would show as a white box.
            flag->SetSprite(host->GetCountrySprite());
            flag->SetEnabled(flag->Sprite() != nullptr);
        }
        if (engine::ui::TextGraphic* text = m_nameText.Get()) text->SetContent(host->GetName());
    }
    // The character tag's `Start` is not called, since it would add a second tracking component.
    // `Follow` comes before the detaching because it reads the local offset.
    Follow(host ? host->GameObject()->Transform() : nullptr);
    if (engine::ui::RectTransform* rect = Transform()) rect->SetParent(nullptr, true);
}

void HostInfoBehaviourBase::Update() {
    // The tag is hidden one frame after the time runs out: 0.01 s left and a 0.02 s frame give
    // -0.01, and the next update hides it. A tag whose time was never set is hidden on its first
    // update.
    if (fShowTime > 0.0f)
        fShowTime -= engine::Time::DeltaTime();
    else
        Inactive();
}

void HostInfoBehaviourBase::Active() {
    Utility::Activate(GameObject());
    // Set anew, not added up, so showing the tag again restarts the full 3 seconds.
    fShowTime = 3.0f;
}

void HostInfoBehaviourBase::Inactive() { Utility::Deactivate(GameObject()); }

std::string HostInfoBehaviourBase::Name() const {
    const engine::ui::TextGraphic* text = m_nameText.Get();
    return text ? text->Content() : std::string();
}

SCOPESHOT_COMPONENT(HostInfoBehaviourBase, CharacterInfoBehaviour) {
    type.RequiresRect();
    type.Field("m_flag", &HostInfoBehaviourBase::m_flag);
}
