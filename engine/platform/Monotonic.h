#pragma once
/// The process's monotonic clock in seconds, for the windowed frame loop only. Game code reads engine::Time.

namespace engine::platform {

double MonotonicSeconds();

} // namespace engine::platform
