// Kept apart: the X headers behind SDL's window-manager info define macros (None, Bool, ...) that clash with
// engine names.

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <string>

namespace desktoptest {

std::string X11WindowId(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return "";
    return std::to_string(static_cast<unsigned long>(info.info.x11.window));
}

} // namespace desktoptest
