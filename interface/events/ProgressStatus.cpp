/*
 * Maps each status to a fixed text that stays valid for the whole run.
 */
#include "interface/events/ProgressStatus.h"

std::string_view ProgressStatusName(ProgressStatus status) {
    switch (status) {
        case ProgressStatus::NOTHING: return "NOTHING";
        case ProgressStatus::START: return "START";
        case ProgressStatus::COMPLETE: return "COMPLETE";
        case ProgressStatus::FAILED: return "FAILED";
        case ProgressStatus::END: return "END";
    }
    // Reached only by a number cast to the enumeration that matches none of its values.
    return "";
}
