/*
 * Fills a scroll view by copying a template into its content area. Both `Create` overloads run the
 * creation step themselves when it has not happened yet, so a caller need not wait for the view to
 * wake. The path overload only picks the template; the other one does the copying.
 */
#include "interface/widgets/ScrollViewBehaviour.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/util/Utility.h"
#include "interface/widgets/ScrollViewItem.h"

void ScrollViewBehaviour::Awake() {
    if (m_created) return;
    m_created = true;
    RectTransformBehaviour::Awake();
    engine::GameObject* own = GameObject();
    if (!own) return;
    m_scrollRect = own->GetComponentInChildren<engine::ui::ScrollRect>(true);
    if (engine::ui::ScrollRect* scroll = m_scrollRect.Get()) m_content = scroll->Content();
    engine::ui::RectTransform* content = m_content.Get();
    // A template set in the scene is left as it is. Only a borrowed first child is hidden, since
    // it would otherwise show as an extra item.
    if (!m_sample && content && content->ChildCount() > 0) {
        m_sample = content->GetChild(0)->GameObject();
        Utility::Deactivate(m_sample.Get());
    }
}

ScrollViewItem* ScrollViewBehaviour::Create(std::string path) {
    if (!m_created) Awake();
    if (path.empty()) return Create(m_sample.Get());
    return Create(engine::Resources::Load<engine::GameObject>(path));
}

ScrollViewItem* ScrollViewBehaviour::Create(const engine::GameObject* original) {
    if (!m_created) Awake();
    if (!original) return nullptr;
    engine::ui::RectTransform* content = m_content.Get();
    if (!content) {
        engine::Log::Warning("ScrollViewBehaviour: no scroll content below " + GameObject()->Name());
        return nullptr;
    }
    engine::Transform* copy = Utility::Instantiate(content, original);
    if (!copy) return nullptr;
    // The sample may have been hidden in `Awake`, so its copy is switched on explicitly.
    Utility::Activate(copy->GameObject());
    // None here does not mean that nothing was made: the copy stays in the content area.
    return copy->GameObject()->GetComponent<ScrollViewItem>();
}

float ScrollViewBehaviour::Height() {
    engine::ui::RectTransform* rect = Transform();
    return rect ? rect->Rect().height : 0.0f;
}

SCOPESHOT_COMPONENT(ScrollViewBehaviour, RectTransformBehaviour) {
    type.RequiresRect();
    type.Field("m_sample", &ScrollViewBehaviour::m_sample);
    // The cast picks the path overload; the bare name would be ambiguous.
    type.Method("Create", static_cast<ScrollViewItem* (ScrollViewBehaviour::*)(std::string)>(
                              &ScrollViewBehaviour::Create));
}
