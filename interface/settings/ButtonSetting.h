#pragma once
/// The settings view's privacy-policy button: opens the publisher's privacy-policy page in the web browser.

#include "engine/core/Ref.h"
#include "interface/buttons/ButtonBehaviour.h"

class ViewConfig;

class ButtonSetting : public ButtonBehaviour {
public:
    /// The publisher's privacy-policy page.
    static constexpr const char* kPrivacyPage = "https://www.korrind.example/privacy/";

    /// The rectangle's creation step, then the settings view above the button.
    void Awake() override;
    /// Opens `kPrivacyPage`; true.
    bool Execute() override;

    /// The settings view above the button, or none.
    ViewConfig* View() const { return m_view.Get(); }

private:
    engine::Ref<ViewConfig> m_view;
};
