#pragma once
/// A level-progress status reported to the publisher's SDK.

#include <cstdint>
#include <string_view>

enum class ProgressStatus : std::int32_t { NOTHING = 0, START = 1, COMPLETE = 2, FAILED = 3, END = 4 };

/// The status's name as written to the log ("COMPLETE"); "" for a value outside the enumeration.
std::string_view ProgressStatusName(ProgressStatus status);
