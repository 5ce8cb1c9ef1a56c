#pragma once
/// One icon of the target counter's row. It turns grey once its target has fallen.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/shell/RectTransformBehaviour.h"

class TargetCounterItemBehaviour : public RectTransformBehaviour {
public:
    /// The first image on its object or below, found at creation.
    engine::Ref<engine::ui::Image> m_image;
    /// Shown when the icon's target is gone; set in the template.
    engine::Ref<engine::GameObject> m_terminated;

    /// The rectangle's initialisation, then the image.
    void Awake() override;
    /// Greys the image (red, green and blue 149/255, alpha kept) and shows `m_terminated`.
    virtual void Terminated();
};
