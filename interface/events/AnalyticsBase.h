#pragma once
/// The entry point of the level-progress reports to the publisher's SDK. Nothing in the game reports yet: the chain
/// is complete and offered to whichever game events should call it.

#include <string>

#include "interface/events/ProgressStatus.h"

class AnalyticsBase {
public:
    /// Hands `status` on to `LevelAnalytics::Send`; an empty `name` becomes "Stage " and the stage number first (the
    /// events sent do not carry it). The sender's answer.
    static bool Report(ProgressStatus status, std::string name = "");
    /// `Report` of `COMPLETE` with no name.
    static bool ReportComplete();
};
