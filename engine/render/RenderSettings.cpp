/*
 * Holds one ambient colour for the whole process, starting at the default; the setter replaces it
 * and Reset restores it.
 */
#include "engine/render/RenderSettings.h"

namespace engine::render {

namespace {
constexpr Color kDefaultAmbient{0.25f, 0.25f, 0.25f, 1.0f};
Color g_ambient = kDefaultAmbient;
} // namespace

Color RenderSettings::AmbientLight() { return g_ambient; }
void RenderSettings::SetAmbientLight(const Color& color) { g_ambient = color; }
void RenderSettings::Reset() { g_ambient = kDefaultAmbient; }

} // namespace engine::render
