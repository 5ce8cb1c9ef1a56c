/*
 * Holds the headless switch in one process-wide flag, read and replaced without further effect.
 */
#include "engine/platform/RunMode.h"

namespace engine::platform {

namespace {
bool g_headless = false;
} // namespace

bool RunMode::IsHeadless() { return g_headless; }
void RunMode::SetHeadless(bool headless) { g_headless = headless; }

} // namespace engine::platform
