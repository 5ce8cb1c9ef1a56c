#pragma once
/// Base of the interface components: caches the own interface rectangle. On an object whose transform is not an
/// interface rectangle the cache stays empty and the creation step looks again on every run.

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/shell/GameObjectBehaviour.h"

class RectTransformBehaviour : public GameObjectBehaviour {
public:
    /// Abstract: content places a subclass, never this class.
    ~RectTransformBehaviour() override = 0;

    /// The creation step: the scene object's step, then caches the own transform when it is an interface rectangle.
    void Awake() override;

    /// The cached interface rectangle; runs the (most-derived) creation step first when nothing is cached; none on
    /// an object without one.
    engine::ui::RectTransform* Transform();

protected:
    engine::Ref<engine::ui::RectTransform> m_rectTransform;
};
