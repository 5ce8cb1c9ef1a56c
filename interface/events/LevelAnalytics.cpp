/*
 * Hands the status and name unchanged to PublisherAnalytics and returns its answer.
 */
#include "interface/events/LevelAnalytics.h"

bool LevelAnalytics::Send(ProgressStatus status, const std::string& name) {
    return PublisherAnalytics::Send(status, name);
}
