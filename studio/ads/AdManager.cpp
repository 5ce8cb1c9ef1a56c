/*
 * Routes static advertisement requests to the one live manager and lets the caller go on through
 * its actions. The closing flags are shared static state: a request lowers them, the subclass
 * raises them, and a routine on the live instance polls them every frame. Banners have no closing
 * step; their routine waits for loading instead.
 */
#include "studio/ads/AdManager.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "studio/extensions/MonoBehaviourExtensions.h"
#include "studio/extensions/TimeExtensions.h"

namespace Ardentix::Standard {

void AdManager::Awake() {
    if (Instance && Instance.Get() != this) {
        GameObject()->SetActive(false);
        return;
    }
    Instance = this;
}

void AdManager::PrintLog(std::string_view message) {
    AdManager* live = Instance.Get();
    if (live && live->showFlow) engine::Log::Info(std::string(message));
}

void AdManager::ShowInterstitialAd(engine::Action<> closeAction) {
    PrintLog("ShowInterstitialAd A");
    AdManager* live = Instance.Get();
    if (live && live->IsInterstitialAdLoaded()) {
        PrintLog("ShowInterstitialAd B");
        // Lowered before the advertisement is shown: a flag left true by the previous one would
        // end the wait at once, and lowering it afterwards could wipe out a close reported during
        // the show call.
        CloseInterstitialAd = false;
        // The overload without arguments is the subclass's own operation, not this static method.
        live->ShowInterstitialAd();
        // Deliberately untracked: a second interstitial request adds a second wait.
        live->StartRoutine(live->CheckInterstitialAdFinishRoutine(std::move(closeAction)));
        return;
    }
    // Without an advertisement the caller goes on at once (deliberate).
    closeAction();
}

// The action is taken by value, so the coroutine owns it across the frames it waits.
engine::Routine AdManager::CheckInterstitialAdFinishRoutine(engine::Action<> closeAction) {
    while (!CloseInterstitialAd) co_await engine::Wait::NextFrame();
    PrintLog("CheckInterstitialAdFinishRoutine");
    closeAction();
}

void AdManager::ShowRewardedAd(engine::Action<> finishAction, engine::Action<> closeAction) {
    PrintLog("ShowRewardedAd A");
    AdManager* live = Instance.Get();
    if (live && live->IsRewardedAdLoaded()) {
        PrintLog("ShowRewardedAd B");
        CloseRewardedAd = false;
        // A reward left over from an earlier advertisement would otherwise be paid again when this
        // one closes.
        FinishRewardedAd = false;
        live->ShowRewardedAd();
        MonoBehaviourExtensions::SafeStartCoroutine(
            live, checkRewardedAdCloseRoutine,
            live->CheckRewardedAdCloseRoutine(std::move(closeAction), std::move(finishAction)));
        return;
    }
    closeAction();
}

// `closeAction` comes first here but second in `ShowRewardedAd`. Both have the same type, so
// swapped arguments would still compile.
engine::Routine AdManager::CheckRewardedAdCloseRoutine(engine::Action<> closeAction, engine::Action<> finishAction) {
    while (!CloseRewardedAd) co_await engine::Wait::NextFrame();
    PrintLog("CheckRewardedAdCloseRoutine A");
    closeAction();
    // The reward is looked at once, after the close action. A subclass must therefore have set
    // `FinishRewardedAd` by the time the close is noticed.
    if (FinishRewardedAd) {
        PrintLog("CheckRewardedAdCloseRoutine B");
        finishAction();
    }
}

void AdManager::LoadBannerAd() {}

void AdManager::ShowBannerAd() {
    AdManager* live = Instance.Get();
    if (!live) return;
    engine::Log::Info("ShowBannerAd");
    // Deliberately untracked, like the interstitial wait: each request adds its own wait.
    live->StartRoutine(live->ShowBannerAdRoutine());
}

// A banner that is already loaded is shown without any wait.
engine::Routine AdManager::ShowBannerAdRoutine() {
    while (!IsBannerAdLoaded()) co_await TimeExtensions::WaitForSeconds(1.0f);
    PrintLog("ShowBannerAdRoutine");
    ShowBannerAdDetail();
}

void AdManager::HideBannerAd() {
    if (AdManager* live = Instance.Get()) live->HideBannerAdDetail();
}

SCOPESHOT_COMPONENT(AdManager, engine::Component) { type.Field("showFlow", &AdManager::showFlow); }

} // namespace Ardentix::Standard
