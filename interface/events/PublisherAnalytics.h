#pragma once
/// The sender of the report chain: turns a level-progress status into the SDK's level event for the analytics level
/// number, logging each event first. Deliberate: outside the editor the events go out whether or not the SDK has
/// reported ready.

#include <string>

#include "interface/events/AnalyticsAdapter.h"

class PublisherAnalytics : public AnalyticsAdapter {
public:
    /// In the editor before the SDK is ready: false, nothing sent. Otherwise `START`, `COMPLETE` and `FAILED` log
    /// "<STATUS> : <level>" and send the level-started, -completed or -failed event; any other status sends nothing.
    /// True then. `name` is not sent.
    static bool Send(ProgressStatus status, const std::string& name);
};
