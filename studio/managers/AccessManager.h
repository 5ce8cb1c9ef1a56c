#pragma once
/// Access counters of the studio library: when the app last lost focus, on how many calendar days after the first it
/// was started, and the rate-app and social flags. Dates are stored as "yyyy-MM-dd HH:mm:ss" local time; an absent or
/// unreadable "LastAccess" reads as now, so no day is counted from it. The first manager becomes `Instance`; a later
/// one makes its own object inactive.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

namespace Ardentix::Standard {

class AccessManager : public engine::Component {
public:
    /// The live manager; set by the first one at its creation and never cleared.
    inline static engine::Ref<AccessManager> Instance;
    /// Now minus `LastAccess`, taken at creation (nothing in the game reads it).
    inline static engine::platform::TimeSpan OfflineTime;

    /// Stored "LastAccess"; now when absent or unreadable.
    static engine::platform::DateTime LastAccess();
    static void SetLastAccess(const engine::platform::DateTime& when);
    /// Stored "AccessDayNum": days after the first on which the app was started; 0 when absent.
    static int AccessDayNum();
    static void SetAccessDayNum(int days);
    /// Stored "AccessDayInRowNum"; 1 when absent.
    static int AccessDayInRowNum();
    static void SetAccessDayInRowNum(int days);
    /// Stored "TodayRateApp" (cleared at the start of each new day); false when absent.
    static bool TodayRateApp();
    static void SetTodayRateApp(bool value);
    /// Stored "RateApp" (a rating was submitted); false when absent.
    static bool RateApp();
    static void SetRateApp(bool value);
    /// Stored "Social" (the social reward was taken); false when absent.
    static bool Social();
    static void SetSocial(bool value);
    /// Stored "FirstAccess"; true when absent.
    static bool FirstAccess();
    static void SetFirstAccess(bool value);

    /// The creation step: the singleton rule, then `OfflineTime`.
    void Awake() override;
    /// Before the first frame: a start on a later calendar day than the last focus loss counts one day and clears
    /// "TodayRateApp".
    void Start() override;
    /// A focus loss stores now as "LastAccess".
    void OnApplicationFocus(bool focused) override;
};

} // namespace Ardentix::Standard
