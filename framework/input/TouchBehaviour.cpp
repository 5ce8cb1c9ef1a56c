/*
 * Keeps the static list that the touch poller copies for each event: the creation step adds a
 * receiver, the destruction step removes it, and the default handlers decline everything. A
 * derived class that overrides Awake or OnDestroy has to call the base version, or its entry is
 * not added or removed here.
 */
#include "framework/input/TouchBehaviour.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/ui/EventSystem.h"

void TouchBehaviour::Awake() {
    FrameworkBehaviour::Awake();
    // Entries whose receiver went without a destruction step (a world reset) are dropped on the way.
    std::erase_if(m_receivers, [](const engine::Ref<TouchBehaviour>& r) { return !r; });
    // This step can run more than once; a second entry would offer the receiver each declined
    // event twice.
    for (const engine::Ref<TouchBehaviour>& r : m_receivers)
        if (r.Get() == this) return;
    m_receivers.emplace_back(this);
}

bool TouchBehaviour::ONTOUCHUP(const engine::Vector2&, tagTouch*) { return false; }

bool TouchBehaviour::ONWHEEL(float) { return false; }

void TouchBehaviour::OnDestroy() {
    std::erase_if(m_receivers, [this](const engine::Ref<TouchBehaviour>& r) { return !r || r.Raw() == this; });
}

bool TouchBehaviour::CanTouch() { return engine::ui::EventSystem::Current().SelectedObject() == nullptr; }

bool TouchBehaviour::ONDRAG(const engine::Vector2&, tagTouch*) { return false; }

bool TouchBehaviour::ONTOUCHDOWN(const engine::Vector2&, tagTouch*) { return false; }

const std::vector<engine::Ref<TouchBehaviour>>& TouchBehaviour::GetList() { return m_receivers; }

SCOPESHOT_COMPONENT(TouchBehaviour, FrameworkBehaviour) {}
