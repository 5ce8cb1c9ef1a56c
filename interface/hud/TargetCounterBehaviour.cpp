/*
 * Keeps the number and the icon row in step with the live target count. Awake finds the text and
 * the template, and each Refresh rewrites the number, lets AddItems lengthen the row if it is too
 * short, and greys the surplus. The row never shrinks in Refresh, so fallen targets stay visible
 * as grey icons.
 */
#include "interface/hud/TargetCounterBehaviour.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "framework/util/Utility.h"
#include "gameplay/characters/TargetBehaviourBase.h"

void TargetCounterBehaviour::Awake() {
    instance = this;
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    // A text or template that is already set is kept; the search only fills an empty one.
    if (!m_text) m_text = own->GetComponentInChildren<engine::ui::MeshText>();
    if (!m_template) {
        m_template = own->GetComponentInChildren<TargetCounterItemBehaviour>();
        if (TargetCounterItemBehaviour* item = m_template.Get()) Utility::Deactivate(item->GameObject());
    }
}

void TargetCounterBehaviour::OnEnable() { Refresh(); }

void TargetCounterBehaviour::OnDestroy() {
    if (instance.Raw() == this) instance = nullptr;
}

void TargetCounterBehaviour::Refresh() {
    const std::int32_t lives = TargetBehaviourBase::GetLifes();
    if (engine::ui::MeshText* text = m_text.Get()) text->SetContent("X" + std::to_string(lives));
    // A negative count must become 0 before the unsigned conversion, which would otherwise turn it
    // into a huge number.
    const std::size_t n = lives > 0 ? static_cast<std::size_t>(lives) : 0;
    if (m_items.size() < n) AddItems();
    // With 5 icons and 3 live targets, the icons at index 3 and 4 turn grey.
    for (std::size_t i = n; i < m_items.size(); ++i)
        if (TargetCounterItemBehaviour* item = m_items[i].Get()) item->Terminated();
}

void TargetCounterBehaviour::Reset() {
    for (const auto& entry : m_items)
        if (TargetCounterItemBehaviour* item = entry.Get()) Utility::Destroy(item->GameObject());
    m_items.clear();
}

void TargetCounterBehaviour::AddItems() {
    TargetCounterItemBehaviour* sample = m_template.Get();
    engine::Transform* parent = Transform();
    // With no template the row stays empty, while Refresh still updates the number.
    if (!sample || !parent) return;
    const std::int32_t lives = TargetBehaviourBase::GetLifes();
    // Starting at the current size adds only the missing icons and leaves the existing ones alone.
    for (std::int32_t i = static_cast<std::int32_t>(m_items.size()); i < lives; ++i) {
        engine::Transform* copy = Utility::Instantiate(parent, sample->GameObject());
        engine::GameObject* object = copy ? copy->GameObject() : nullptr;
        TargetCounterItemBehaviour* item = object ? object->GetComponent<TargetCounterItemBehaviour>() : nullptr;
        if (!item) continue;
        // The template was hidden in Awake, so its copy has to be switched on.
        Utility::Activate(object);
        m_items.emplace_back(item);
    }
}

SCOPESHOT_COMPONENT(TargetCounterBehaviour, RectTransformBehaviour) { type.RequiresRect(); }
