/*
 * Drives the house-ad widget through three states, all picked in Init: hidden, waiting for data,
 * or showing an ad. Awake ties Init to the manager's end-of-loading event and the tap handler to
 * the button, and OnDestroy undoes both. Once data is ready, Init calls ShowAd, which has the
 * manager load the ad and then starts the video routine. The store link obtained there is what a
 * later tap opens, so OnClickButton does nothing useful before ShowAd has run.
 */
#include "studio/housead/HouseAdNative.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "studio/extensions/MonoBehaviourExtensions.h"
#include "studio/extensions/TimeExtensions.h"
#include "studio/housead/HouseAdManager.h"

namespace Ardentix::Standard {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Gives null for a null component and also when its transform is not a RectTransform, so callers
// need only one test.
engine::ui::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::ui::RectTransform*>(component->Transform()) : nullptr;
}

} // namespace

void HouseAdNative::Awake() {
    if (engine::platform::VideoPlayer* player = video.Get()) {
        if (engine::ui::RectTransform* rect = RectOf(player)) initVideoPos = rect->AnchoredPosition();
        // Only x is kept, because PlayVideoRoutine puts this one number back on all three axes.
        initVideoScale = player->Transform()->LocalScale().x;
    }
    if (engine::ui::Button* tap = button.Get())
        tap->OnClick().AddListener(engine::Delegate<void()>::Bind<&HouseAdNative::OnClickButton>(this));
    HouseAdManager::LoadNativeDataEndAction.Add(engine::Delegate<void()>::Bind<&HouseAdNative::Init>(this));
    m_listening = true;
}

void HouseAdNative::OnDestroy() {
    // The flag is set at the end of Awake, so nothing is removed if Awake never ran, and a second
    // call does nothing.
    if (!m_listening) return;
    m_listening = false;
    if (engine::ui::Button* tap = button.Get())
        tap->OnClick().RemoveListener(engine::Delegate<void()>::Bind<&HouseAdNative::OnClickButton>(this));
    HouseAdManager::LoadNativeDataEndAction.Remove(engine::Delegate<void()>::Bind<&HouseAdNative::Init>(this));
}

void HouseAdNative::Init() {
    engine::GameObject* own = GameObject();
    if (!own) return;
    // Comes first because an earlier Init may have hidden the object, and ShowAd refuses to run on
    // an inactive one.
    own->SetActive(true);
    SetActive(ad, false);
    SetActive(noAd, false);
    SetActive(loadingImage, false);
    SetActive(commingSoonText, false);
    if (!HouseAdManager::HaveToShowNativeBoost && !HouseAdManager::HaveToShowNativeNormal) {
        own->SetActive(false);
    } else if (!HouseAdManager::LoadedNativeData) {
        SetActive(loadingImage, true);
    } else {
        SetActive(ad, true);
        ShowAd();
    }
}

void HouseAdNative::ShowAd() {
    engine::GameObject* own = GameObject();
    // An inactive parent also stops the ad here, before anything is loaded or counted.
    if (!own || !own->ActiveInHierarchy()) return;
    // An index that has moved on, say 2 held here against 3 in the manager, asks for a load. The
    // value -1 is exempt and leaves the flag as it was.
    if (contentsIndex != -1 && contentsIndex != HouseAdManager::NativeIndex()) haveToLoad = true;
    std::string name;
    std::string contents;
    contentsIndex =
        HouseAdManager::LoadNativeData(video.Get(), image.Get(), storeLink, name, contents, haveToLoad);
    // An empty name keeps the label's previous text.
    if (!name.empty()) {
        if (engine::ui::Text* label = gameName.Get()) label->SetContent(name);
    }
    if (engine::platform::VideoPlayer* player = video.Get()) {
        player->GameObject()->SetActive(true);
        MonoBehaviourExtensions::SafeStartCoroutine(this, playVideoRoutine, PlayVideoRoutine());
    } else {
        engine::Log::Warning("HouseAdNative: no video player; the ad shows without its video");
    }
    // Counted with or without a video player, since the rest of the ad is shown either way.
    HouseAdManager::SetNativeShowNum(HouseAdManager::NativeShowNum() + 1);
}

engine::Routine HouseAdNative::PlayVideoRoutine() {
    engine::Ref<engine::platform::VideoPlayer> player = video;
    if (!player) co_return;
    SetActive(loadingImage, true);
    // Detached to the top level while it prepares, and play asked again every 0.2 s until it is prepared:
    // deliberate, kept as the studio wrote it.
    player->Transform()->SetParent(nullptr, true);
    player->Play();
    // The reference is tested again after each wait, so the loop ends if the player is gone by
    // then.
    while (player) {
        if (player->IsPrepared()) {
            SetActive(loadingImage, false);
            engine::GameObject* panel = ad.Get();
            player->Transform()->SetParent(panel ? panel->Transform() : nullptr, false);
            // Position and scale are relative to the parent, so they are restored only after the
            // player is back under the panel.
            if (engine::ui::RectTransform* rect = RectOf(player.Get())) rect->SetAnchoredPosition(initVideoPos);
            player->Transform()->SetLocalScale({initVideoScale, initVideoScale, initVideoScale});
            player->SetSpeed(1.0f);
            co_return;
        }
        player->Play();
        co_await TimeExtensions::WaitForSecondsRealtime(0.2f);
    }
}

void HouseAdNative::OnClickButton() {
    engine::GameObject* shown = noAd.Get();
    if (shown && shown->ActiveInHierarchy()) return;
    // Nothing to open before an ad was loaded; recording a tap then would only skew the rotation.
    if (storeLink.empty()) return;
    HouseAdManager::SetNativeClicked(true);
    engine::platform::UrlOpener::OpenUrl(storeLink);
}

SCOPESHOT_COMPONENT(HouseAdNative, engine::Component) {
    type.RequiresRect();
    type.Field("ad", &HouseAdNative::ad);
    type.Field("noAd", &HouseAdNative::noAd);
    type.Field("button", &HouseAdNative::button);
    type.Field("gameName", &HouseAdNative::gameName);
    type.Field("video", &HouseAdNative::video);
    type.Field("image", &HouseAdNative::image);
    type.Field("loadingImage", &HouseAdNative::loadingImage);
    type.Field("commingSoonText", &HouseAdNative::commingSoonText);
}

} // namespace Ardentix::Standard
