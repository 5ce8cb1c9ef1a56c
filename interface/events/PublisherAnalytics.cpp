/*
 * Filters a status, logs it with the analytics level number and passes it to the matching SDK
 * call.
 */
#include "interface/events/PublisherAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/TextForm.h"
#include "engine/platform/PublisherSdk.h"
#include "framework/flow/GameBehaviour.h"
#include "framework/util/PlatformUtility.h"
#include "interface/events/KorrindEventListener.h"

bool PublisherAnalytics::Send(ProgressStatus status, const std::string& /*name*/) {
    // Both conditions must hold to refuse: a ready SDK lets the editor send as well.
    if (!KorrindEventListener::IsConnect() && PlatformUtility::IsEditor()) return false;
    const int level = GameBehaviour::GetAnalyLevelNumber(false);
    // This stands before the log line, so NOTHING and END leave no trace there, yet the caller
    // still gets true.
    if (status != ProgressStatus::START && status != ProgressStatus::COMPLETE && status != ProgressStatus::FAILED)
        return true;
    engine::Log::Info(std::string(ProgressStatusName(status)) + " : " + engine::TextForm::ToText(level));
    switch (status) {
        case ProgressStatus::START: engine::platform::PublisherSdk::LevelStarted(level); break;
        case ProgressStatus::COMPLETE: engine::platform::PublisherSdk::LevelCompleted(level); break;
        case ProgressStatus::FAILED: engine::platform::PublisherSdk::LevelFailed(level); break;
        default: break;
    }
    return true;
}
