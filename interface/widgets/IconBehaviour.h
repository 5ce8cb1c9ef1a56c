#pragma once
/// An icon that bounces on request (a button bound to `Chubby`), through the squash-and-stretch bounce below it.

#include "engine/core/Ref.h"
#include "framework/shell/RectTransformBehaviour.h"
#include "framework/visual/ChubbyBehaviour.h"

class IconBehaviour : public RectTransformBehaviour {
public:
    /// The bounce, the first `ChubbyBehaviour` below the icon (inactive parts included), found at creation.
    engine::Ref<ChubbyBehaviour> m_chubby;

    /// The rectangle's creation step, then the bounce.
    void Awake() override;
    /// Starts a bounce now, unless one runs; nothing without a bounce.
    void Chubby();
};
