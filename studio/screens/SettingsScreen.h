#pragma once
/// A small settings panel: a music switch (the looped-sound mute of the sound manager) and links to the maker's
/// social pages. A tap on the dimmed backdrop behind the panel (an element named exactly "Blind") closes it.

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "studio/screens/BaseScreen.h"

namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace Ardentix::Standard {

class SettingsScreen : public BaseScreen {
public:
    engine::Ref<engine::ui::Button> BackButton;
    engine::Ref<engine::ui::Button> SoundButton;
    /// The sound button's icon.
    engine::Ref<engine::ui::Image> SoundImage;
    engine::Ref<engine::render::Sprite> SoundOn;
    engine::Ref<engine::render::Sprite> SoundOff;
    engine::Ref<engine::ui::Button> FacebookButton;
    engine::Ref<engine::ui::Button> InstagramButton;
    engine::Ref<engine::ui::Button> TwitterButton;
    /// Made before the first frame.
    engine::ui::PointerEventData pointer;
    /// The elements under the pointer at the last press.
    std::vector<engine::ui::RaycastResult> touchResults;
    /// Offered; nothing invokes it.
    engine::Action<> ResetAction;

    /// Makes the panel active; `ShowAction` is not called.
    void Show() override;
    /// Does nothing.
    void Init() override;
    /// Makes the panel inactive; `HideAction` is not called.
    void OnClickBackButton() override;
    /// Muted loops: shows `SoundOn`, unmutes and plays the button sound; otherwise shows `SoundOff` and mutes. The
    /// icon changes only here (showing the panel does not refresh it, deliberately).
    void OnClickSoundButton();
    /// Open the maker's page on that network (offline: the internet caution).
    void OnClickFacebookButton();
    void OnClickInstagramButton();
    void OnClickTwitterButton();

    /// The creation step: wires the buttons.
    void Awake() override;
    /// Before the first frame: the pointer record.
    void Start() override;
    /// A press whose top-most element is named "Blind" closes the panel.
    void Update() override;
};

} // namespace Ardentix::Standard
