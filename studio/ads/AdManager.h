#pragma once
/// The advertisement facade: static operations that show an interstitial, a rewarded or a banner advertisement and
/// wait until it closes. The advertisement calls themselves belong to a subclass bound to an advertisement SDK; the
/// game places none, so every request calls its close action at once. A subclass answers the loaded-queries, shows
/// the advertisements, and sets `CloseInterstitialAd`, `FinishRewardedAd` and `CloseRewardedAd` from the SDK's
/// callbacks on the main thread. The first instance becomes `Instance`; a later one makes its own object inactive.

#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Ardentix::Standard {

class AdManager : public engine::Component {
public:
    /// The live instance; set by the first one at its creation.
    inline static engine::Ref<AdManager> Instance;
    /// Set true by the subclass when the interstitial has closed.
    inline static bool CloseInterstitialAd = false;
    /// Set true by the subclass when the player has earned the reward.
    inline static bool FinishRewardedAd = false;
    /// Set true by the subclass when the rewarded advertisement has closed.
    inline static bool CloseRewardedAd = false;
    /// The running wait for a rewarded advertisement.
    inline static engine::RoutineHandle checkRewardedAdCloseRoutine;

    /// When set, the facade writes its progress messages to the log.
    bool showFlow = false;

    /// Shows an interstitial when one is loaded and calls `closeAction` once it has closed; otherwise calls
    /// `closeAction` at once.
    static void ShowInterstitialAd(engine::Action<> closeAction);
    /// Shows a rewarded advertisement when one is loaded; once it has closed calls `closeAction`, then
    /// `finishAction` when the reward was earned. Otherwise calls only `closeAction`, at once. A second request
    /// replaces the wait of the first, whose actions are then never called.
    static void ShowRewardedAd(engine::Action<> finishAction, engine::Action<> closeAction);
    /// Does nothing.
    static void LoadBannerAd();
    /// Waits (checking once a second of game time) until the banner is loaded, then shows it.
    static void ShowBannerAd();
    /// Hides the banner; nothing without an instance.
    static void HideBannerAd();
    /// Writes `message` to the log when an instance exists and its `showFlow` is set.
    static void PrintLog(std::string_view message);

    /// The creation step: the singleton rule.
    void Awake() override;

    /// Supplied by the subclass.
    virtual bool IsInterstitialAdLoaded() = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual bool IsRewardedAdLoaded() = 0;
    virtual void ShowRewardedAd() = 0;
    virtual bool LoadBannerAdDetail() = 0;
    virtual bool IsBannerAdLoaded() = 0;
    virtual void ShowBannerAdDetail() = 0;
    virtual void HideBannerAdDetail() = 0;

private:
    engine::Routine CheckInterstitialAdFinishRoutine(engine::Action<> closeAction);
    engine::Routine CheckRewardedAdCloseRoutine(engine::Action<> closeAction, engine::Action<> finishAction);
    engine::Routine ShowBannerAdRoutine();
};

} // namespace Ardentix::Standard
