/*
 * Reads the current resolution from `Screen` on every call, so no size is cached here.
 */
#include "engine/platform/Display.h"

#include "engine/platform/Screen.h"

namespace engine::platform {

int Display::SystemWidth() { return Screen::CurrentResolution().width; }
int Display::SystemHeight() { return Screen::CurrentResolution().height; }

} // namespace engine::platform
