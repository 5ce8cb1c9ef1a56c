/*
 * Runs an offer that gives a character for opening a social page. A social button opens its page
 * and goes to TakeCharacter, which hands the id to TakeAction and starts a routine that stores the
 * social flag, waits and closes the screen. The not-now button and the back key go straight to
 * Close. The takeCharacter flag joins both paths: it blocks presses during the wait and tells
 * CloseAction how the screen ended.
 */
#include "studio/screens/SocialScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "studio/ads/PublishManager.h"
#include "studio/extensions/TimeExtensions.h"
#include "studio/managers/AccessManager.h"
#include "studio/managers/GameManager.h"
#include "studio/pool/SpriteAtlasManager.h"

namespace Ardentix::Standard {

void SocialScreen::Awake() {
    // A duplicate returns before the wiring below, so its buttons get no listeners from here.
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
    if (engine::ui::Button* button = instagramButton.Get())
        button->OnClick().AddListener(engine::Delegate<void()>::Bind<&SocialScreen::OnClickInstagramButton>(this));
    if (engine::ui::Button* button = facebookButton.Get())
        button->OnClick().AddListener(engine::Delegate<void()>::Bind<&SocialScreen::OnClickFacebookButton>(this));
    if (engine::ui::Button* button = twitterButton.Get())
        button->OnClick().AddListener(engine::Delegate<void()>::Bind<&SocialScreen::OnClickTwitterButton>(this));
    if (engine::ui::Button* button = notNowButton.Get())
        button->OnClick().AddListener(engine::Delegate<void()>::Bind<&SocialScreen::OnClickBackButton>(this));
}

int SocialScreen::CharacterId() {
    SocialScreen* live = Instance.Get();
    return live ? live->characterId : 0;
}

void SocialScreen::Show() {
    if (engine::GameObject* object = GameObject()) object->SetActive(true);
    // The preview is looked up at each Show, so a characterId changed between two shows is picked
    // up.
    if (engine::ui::Image* image = characterImage.Get()) {
        SpriteAtlasManager* atlas = SpriteAtlasManager::Instance.Get();
        if (atlas) image->SetSprite(atlas->GetSharkPreview(characterId));
        else engine::Log::Warning("SocialScreen: no sprite atlas manager; the character preview stays as it is");
    }
    // A rewarded close leaves the flag true; without this reset the next showing would ignore the
    // social buttons and the back key.
    takeCharacter = false;
}

void SocialScreen::Init() {}

void SocialScreen::OnClickInstagramButton() {
    // A second press while the reward is being taken would grant it again.
    if (takeCharacter) return;
    PublishManager::OpenInstagramPage();
    TakeCharacter();
}

void SocialScreen::OnClickFacebookButton() {
    if (takeCharacter) return;
    PublishManager::OpenFacebookPage();
    TakeCharacter();
}

void SocialScreen::OnClickTwitterButton() {
    if (takeCharacter) return;
    PublishManager::OpenTwitterPage();
    TakeCharacter();
}

void SocialScreen::TakeCharacter() {
    // The reward is given whether or not the page could be opened (deliberate: offline too).
    TakeAction(characterId);
    GameManager::StartStaticCoroutine(TakeCharacterRoutine(engine::Ref<SocialScreen>(this)));
}

engine::Routine SocialScreen::TakeCharacterRoutine(engine::Ref<SocialScreen> screen) {
    // Stored before the wait, so the record does not depend on the screen still existing two
    // seconds later.
    AccessManager::SetSocial(true);
    if (SocialScreen* own = screen.Get()) own->takeCharacter = true;
    co_await TimeExtensions::WaitForSeconds(2.0f);
    // The reference is tested again because the screen may have gone during the wait.
    if (SocialScreen* own = screen.Get()) own->Close();
}

void SocialScreen::Close() {
    // Listeners run while the object is still active and get true after a reward, false after
    // not-now.
    CloseAction(takeCharacter);
    if (engine::GameObject* object = GameObject()) object->SetActive(false);
}

void SocialScreen::OnClickBackButton() {
    if (!takeCharacter) Close();
}

SCOPESHOT_COMPONENT(SocialScreen, BaseScreen) {
    type.Field("characterId", &SocialScreen::characterId);
    type.Field("characterImage", &SocialScreen::characterImage);
    type.Field("instagramButton", &SocialScreen::instagramButton);
    type.Field("facebookButton", &SocialScreen::facebookButton);
    type.Field("twitterButton", &SocialScreen::twitterButton);
    type.Field("notNowButton", &SocialScreen::notNowButton);
    // Close called through this entry skips the takeCharacter test of OnClickBackButton.
    type.Method("Close", &SocialScreen::Close);
}

} // namespace Ardentix::Standard
