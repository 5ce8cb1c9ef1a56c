#pragma once
/// Invites the player to open one of the maker's social pages and rewards a character for it: a social button opens
/// its page (offline: the internet caution) and takes the reward, which stores "Social" and closes the screen 2 s of
/// game time later. The first social screen becomes `Instance`; a later one makes its own object inactive.

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "studio/screens/BaseScreen.h"

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace Ardentix::Standard {

class SocialScreen : public BaseScreen {
public:
    /// The live social screen; set by the first one at its creation.
    inline static engine::Ref<SocialScreen> Instance;

    /// The character offered as reward.
    int characterId = 0;
    engine::Ref<engine::ui::Image> characterImage;
    engine::Ref<engine::ui::Button> instagramButton;
    engine::Ref<engine::ui::Button> facebookButton;
    engine::Ref<engine::ui::Button> twitterButton;
    engine::Ref<engine::ui::Button> notNowButton;
    /// True while the reward is being taken.
    bool takeCharacter = false;
    /// Called with `characterId` when the reward is taken.
    engine::Action<int> TakeAction;
    /// Called when the screen closes, with whether the reward was taken.
    engine::Action<bool> CloseAction;

    /// `characterId` of the live screen; 0 without one.
    static int CharacterId();

    /// Makes the screen active with the character's preview; `ShowAction` is not called.
    void Show() override;
    /// Does nothing.
    void Init() override;
    /// Each opens that page and takes the reward; ignored while a reward is being taken.
    void OnClickInstagramButton();
    void OnClickFacebookButton();
    void OnClickTwitterButton();
    /// Calls `TakeAction`, then runs the reward on the root manager so that it survives the screen being hidden.
    void TakeCharacter();
    /// Calls `CloseAction` with `takeCharacter`, then hides the screen.
    void Close();
    /// The back key and the not-now button: `Close`, unless a reward is being taken.
    void OnClickBackButton() override;

    /// The creation step: the single-instance rule and the button wiring.
    void Awake() override;

private:
    static engine::Routine TakeCharacterRoutine(engine::Ref<SocialScreen> screen);
};

} // namespace Ardentix::Standard
