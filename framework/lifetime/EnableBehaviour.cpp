/*
 * Compares `OnStart` with the current moment in each engine callback, and the first match goes
 * through `Apply`, which acts and removes the component.
 */
#include "framework/lifetime/EnableBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

const std::vector<std::pair<const char*, EnableTiming>>& engine::EnumNames<EnableTiming>::Table() {
    static const std::vector<std::pair<const char*, EnableTiming>> names{
        {"NOTHING", EnableTiming::NOTHING}, {"AWAKE", EnableTiming::AWAKE}, {"ENABLE", EnableTiming::ENABLE},
        {"START", EnableTiming::START},     {"UPDATE", EnableTiming::UPDATE}, {"END", EnableTiming::END}};
    return names;
}

void EnableBehaviour::Apply() {
    // Set first, so the later checks in `Start` and `Update` no longer match while the component
    // still exists.
    OnStart = EnableTiming::END;
    if (engine::GameObject* own = GameObject()) own->SetActive(Enabled);
    engine::Destroy(this);
}

void EnableBehaviour::Awake() {
    // Qualified because the field `Enabled` hides the base method of that name.
    if (!engine::Component::Enabled()) return;
    if (OnStart == EnableTiming::NOTHING || OnStart == EnableTiming::AWAKE) Apply();
}

void EnableBehaviour::Start() {
    if (OnStart == EnableTiming::START) Apply();
}

void EnableBehaviour::Update() {
    if (OnStart == EnableTiming::UPDATE) Apply();
}

// An `OnStart` changed to `UPDATE` after this has no effect until the component is enabled again.
void EnableBehaviour::LateUpdate() { SetEnabled(false); }

SCOPESHOT_COMPONENT(EnableBehaviour, engine::Component) {
    type.Field("OnStart", &EnableBehaviour::OnStart);
    type.Field("Enabled", &EnableBehaviour::Enabled);
}
