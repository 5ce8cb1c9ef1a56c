#pragma once
/// A scroll view with an item factory: copies of an item template placed in the scroll rectangle's content area. The
/// interface views find it below themselves on first use.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/shell/RectTransformBehaviour.h"

class ScrollViewItem;

class ScrollViewBehaviour : public RectTransformBehaviour {
public:
    /// The scroll rectangle below the view (inactive parts included), found at creation.
    engine::Ref<engine::ui::ScrollRect> m_scrollRect;
    /// That rectangle's content area.
    engine::Ref<engine::ui::RectTransform> m_content;
    /// The item template (set in the scene); when unset, the content's first child at creation, which is hidden.
    engine::Ref<engine::GameObject> m_sample;

    /// Once: the rectangle's creation step, the scroll rectangle, its content and the template.
    void Awake() override;

    /// A non-empty path copies the template stored at that path (none when the asset there is not a scene object);
    /// an empty path copies `m_sample`.
    ScrollViewItem* Create(std::string path);
    /// A copy of `original` under the content area, activated; its `ScrollViewItem` or none. None, making nothing,
    /// for a missing template or without a content area.
    ScrollViewItem* Create(const engine::GameObject* original);

    /// `m_content`, `m_scrollRect`, and the view's own height.
    engine::ui::RectTransform* Content() const { return m_content.Get(); }
    engine::ui::ScrollRect* GetScrollRect() const { return m_scrollRect.Get(); }
    float Height();

private:
    bool m_created = false;
};
