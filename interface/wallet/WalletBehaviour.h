#pragma once
/// The wallet's gold counter: shows the stored gold, grouped by thousands; landing tokens refresh it.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "interface/buttons/ButtonBehaviour.h"

class WalletBehaviour : public ButtonBehaviour {
public:
    /// The live counter, or none.
    inline static engine::Ref<WalletBehaviour> instance;
    /// The label among the children, found at initialisation.
    engine::Ref<engine::ui::Text> m_text;

    /// The live counter, or none.
    static WalletBehaviour* Get() { return instance.Get(); }
    /// Shows the stored gold with "," between thousands; nothing without a label.
    void Refresh();
    /// A press only clicks: true.
    bool Execute() override;

    /// Registers itself, the base initialisation, finds the label and refreshes.
    void Awake() override;
    /// The base hook, then clears the instance when it holds this counter.
    void OnDestroy() override;
};
