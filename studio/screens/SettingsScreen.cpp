/*
 * Runs the settings panel: its buttons toggle the sound and open the social pages, and the panel
 * closes by its back button or by a press on the dimmed area around it. `Awake` wires the buttons,
 * while the outside press is found in `Update` by a raycast through the UI. Both ways of closing
 * go through `OnClickBackButton`. The mute state is held by `SoundManager`, not by the screen.
 */
#include "studio/screens/SettingsScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "studio/ads/PublishManager.h"
#include "studio/sound/SoundManager.h"

namespace Ardentix::Standard {

void SettingsScreen::Awake() {
    using Listener = engine::Delegate<void()>;
    if (engine::ui::Button* button = BackButton.Get())
        button->OnClick().AddListener(Listener::Bind<&SettingsScreen::OnClickBackButton>(this));
    if (engine::ui::Button* button = SoundButton.Get())
        button->OnClick().AddListener(Listener::Bind<&SettingsScreen::OnClickSoundButton>(this));
    if (engine::ui::Button* button = FacebookButton.Get())
        button->OnClick().AddListener(Listener::Bind<&SettingsScreen::OnClickFacebookButton>(this));
    if (engine::ui::Button* button = InstagramButton.Get())
        button->OnClick().AddListener(Listener::Bind<&SettingsScreen::OnClickInstagramButton>(this));
    if (engine::ui::Button* button = TwitterButton.Get())
        button->OnClick().AddListener(Listener::Bind<&SettingsScreen::OnClickTwitterButton>(this));
}

void SettingsScreen::Start() { pointer = engine::ui::PointerEventData(); }

void SettingsScreen::Update() {
    // Reacts in the frame the button goes down, so holding it does not repeat the raycast.
    if (!engine::input::Input::GetMouseButtonDown(0)) return;
    const engine::Vector3 mouse = engine::input::Input::MousePosition();
    pointer.SetPosition({mouse.x, mouse.y});
    // The list is a member used again for each press; emptying it keeps hits of an earlier press
    // from being taken for the front one.
    touchResults.clear();
    engine::ui::EventSystem::Current().RaycastAll(pointer, touchResults);
    if (touchResults.empty()) return;
    engine::GameObject* top = touchResults.front().GameObject();
    // The object is recognised by its name alone, so renaming "Blind" in the scene stops the
    // outside press from closing the panel. When something else is the front hit, such as a
    // button, the panel stays open.
    if (top && top->Name() == "Blind") OnClickBackButton();
}

void SettingsScreen::Show() {
    if (engine::GameObject* object = GameObject()) object->SetActive(true);
}

void SettingsScreen::Init() {}

void SettingsScreen::OnClickBackButton() {
    if (engine::GameObject* object = GameObject()) object->SetActive(false);
}

void SettingsScreen::OnClickSoundButton() {
    engine::ui::Image* icon = SoundImage.Get();
    // The state read here is the one before the click: muted means the click turns the sound on,
    // so the icon takes the new state.
    if (SoundManager::MuteLoop()) {
        if (icon) icon->SetSprite(SoundOn.Get());
        SoundManager::SetMuteLoop(false);
        // Played after the mute is lifted; switching the sound off plays no click from here.
        SoundManager::PlayButtonSound();
    } else {
        if (icon) icon->SetSprite(SoundOff.Get());
        SoundManager::SetMuteLoop(true);
    }
}

void SettingsScreen::OnClickFacebookButton() { PublishManager::OpenFacebookPage(); }

void SettingsScreen::OnClickInstagramButton() { PublishManager::OpenInstagramPage(); }

void SettingsScreen::OnClickTwitterButton() { PublishManager::OpenTwitterPage(); }

SCOPESHOT_COMPONENT(SettingsScreen, BaseScreen) {
    type.Field("BackButton", &SettingsScreen::BackButton);
    type.Field("SoundButton", &SettingsScreen::SoundButton);
    type.Field("SoundImage", &SettingsScreen::SoundImage);
    type.Field("SoundOn", &SettingsScreen::SoundOn);
    type.Field("SoundOff", &SettingsScreen::SoundOff);
    type.Field("FacebookButton", &SettingsScreen::FacebookButton);
    type.Field("InstagramButton", &SettingsScreen::InstagramButton);
    type.Field("TwitterButton", &SettingsScreen::TwitterButton);
}

} // namespace Ardentix::Standard
