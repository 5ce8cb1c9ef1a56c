#pragma once
/// Base of the interface views: a component on the root object of an interface template opened under the interface
/// canvas. It remembers when it was shown (on both clocks) and closes by destroying its object.

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/shell/FrameworkBehaviour.h"

class ScrollViewBehaviour;

class InterfaceBehaviour : public FrameworkBehaviour {
public:
    /// Unscaled time at initialisation, in seconds.
    float fShowUnscaledTime = 0.0f;
    /// Game (scaled) time at initialisation, in seconds.
    float fShowTime = 0.0f;

    /// Runs once (nothing when the transform is already cached): the framework's initialisation, then the own
    /// interface rectangle and both clocks.
    void Awake() override;
    /// Destroys the view's object (at the end of the frame); true.
    virtual bool Release();
    /// The destruction hook: nothing here; every view overrides it and calls it.
    void OnDestroy() override;

    /// Seconds since initialisation on the unscaled clock when `unscaled`, else on the game clock.
    float Since(bool unscaled);
    /// Moves the view to the last place among its siblings, so that it is drawn above them.
    void Fore();
    /// The first `ScrollViewBehaviour` on the view's object or below, looked up while none is remembered.
    ScrollViewBehaviour* ScrollView();
    /// The interface rectangle cached at initialisation; none on a plain transform.
    engine::ui::RectTransform* _RectTransform();

protected:
    engine::Ref<engine::ui::RectTransform> m_rectTransform;
    engine::Ref<ScrollViewBehaviour> m_scrollView;
};
