#pragma once
/// The level step of the report chain: forwards to the sender.

#include <string>

#include "interface/events/PublisherAnalytics.h"

class LevelAnalytics : public PublisherAnalytics {
public:
    /// `PublisherAnalytics::Send` and its answer.
    static bool Send(ProgressStatus status, const std::string& name);
};
