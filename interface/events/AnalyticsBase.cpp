/*
 * Passes a progress status down to LevelAnalytics and returns its answer, after filling in a
 * stage-based name when the caller gave none.
 */
#include "interface/events/AnalyticsBase.h"

#include "engine/core/TextForm.h"
#include "framework/flow/GameBehaviour.h"
#include "interface/events/LevelAnalytics.h"

bool AnalyticsBase::Report(ProgressStatus status, std::string name) {
    if (name.empty()) name = "Stage " + engine::TextForm::ToText(GameBehaviour::GetStageNumber(false));
    return LevelAnalytics::Send(status, name);
}

bool AnalyticsBase::ReportComplete() { return Report(ProgressStatus::COMPLETE); }
