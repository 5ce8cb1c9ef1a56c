#pragma once
/// A tab of the main screen: its icon grows while it is selected and a selection marker shows.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/motion/ScaleBehaviour.h"
#include "interface/widgets/TabBehaviour.h"

class MainTabBehaviour : public TabBehaviour {
public:
    /// The icon's scaler, the first `ScaleBehaviour` below the tab, found at creation.
    engine::Ref<ScaleBehaviour> m_icon;
    /// The selection marker (set in the scene).
    engine::Ref<engine::GameObject> m_select;

    /// The tab's creation step, then the icon scaler.
    void Awake() override;
    /// The base step, then the icon scales to 1.65 and the marker shows.
    void OnSelect() override;
    /// The base step, then the icon scales back to 1 and the marker hides.
    void Unselect() override;

private:
    void ScaleIcon(float scale);
    bool m_missingIconLogged = false;
};
