#pragma once
// Small interface trees for the studio screen tests, built in code: a common canvas with its dialogs, and plain
// labelled buttons.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "studio/screens/CautionScreen.h"
#include "studio/screens/CommonUI.h"
#include "studio/screens/LogoScreen.h"

namespace screentest {

/// An active interface object under `parent` (top level when null).
inline engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, true);
    if (parent) object->Transform()->SetParent(parent->Transform(), false);
    return object;
}

inline engine::ui::Text* Label(engine::GameObject* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<engine::ui::Text>();
}

inline engine::ui::Button* MakeButton(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = Child(parent, name);
    object->AddComponent<engine::ui::Image>();
    return object->AddComponent<engine::ui::Button>();
}

struct Dialog {
    Ardentix::Standard::CautionScreen* screen = nullptr;
    engine::ui::Text* head = nullptr;
    engine::ui::Text* body = nullptr;
    engine::ui::Button* ok = nullptr;
    engine::ui::Button* no = nullptr;
    bool IsOpen() const { return screen->GameObject()->ActiveInHierarchy(); }
};

/// A caution dialog under `parent`, inactive as in the scene, wired at its first activation.
inline Dialog MakeDialog(engine::GameObject* parent, const std::string& name) {
    Dialog d;
    engine::GameObject* object = Child(parent, name);
    object->SetActive(false);
    d.head = Label(object, "Head");
    d.body = Label(object, "Body");
    d.ok = MakeButton(object, "Ok");
    d.no = MakeButton(object, "No");
    d.screen = object->AddComponent<Ardentix::Standard::CautionScreen>();
    d.screen->head = d.head;
    d.screen->body = d.body;
    d.screen->okButton = d.ok;
    d.screen->noButton = d.no;
    return d;
}

/// A common canvas with a logo, a blind, a position reference and the three caution dialogs; `configure` may set
/// more fields before the creation step runs.
struct Common {
    engine::GameObject* root = nullptr;
    Ardentix::Standard::CommonUI* ui = nullptr;
    Ardentix::Standard::LogoScreen* logo = nullptr;
    engine::GameObject* blind = nullptr;
    Dialog caution, internet, exit;

    template <class Configure>
    static Common Make(Configure configure) {
        Common c;
        c.root = Child(nullptr, "CommonUI");
        c.root->SetActive(false);
        c.root->AddComponent<engine::ui::Canvas>();
        auto* scaler = c.root->AddComponent<engine::ui::CanvasScaler>();
        scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080.0f, 1920.0f});
        c.root->AddComponent<engine::ui::GraphicRaycaster>();
        engine::GameObject* reference = Child(c.root, "PosReference");
        c.blind = Child(c.root, "Dimmer");
        engine::GameObject* logoObject = Child(c.root, "Logo");
        logoObject->SetActive(false);
        c.logo = logoObject->AddComponent<Ardentix::Standard::LogoScreen>();
        c.caution = MakeDialog(c.root, "Caution");
        c.internet = MakeDialog(c.root, "InternetCaution");
        c.exit = MakeDialog(c.root, "Exit");
        c.ui = c.root->AddComponent<Ardentix::Standard::CommonUI>();
        c.ui->canvasPosReference = dynamic_cast<engine::ui::RectTransform*>(reference->Transform());
        c.ui->blind = c.blind;
        c.ui->logoScreen = c.logo;
        c.ui->cautionScreen = c.caution.screen;
        c.ui->internetCautionScreen = c.internet.screen;
        c.ui->exitScreen = c.exit.screen;
        configure(c);
        c.root->SetActive(true);
        return c;
    }
    static Common Make() {
        return Make([](Common&) {});
    }
};

} // namespace screentest
