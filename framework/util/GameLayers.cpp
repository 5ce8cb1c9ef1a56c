/*
 * Names the game's own layers and leaves lookup and memory to Layers::Resolve, which fills a slot
 * on first use.
 */
#include "framework/util/GameLayers.h"

namespace {
// Differs from -1, the answer for a missing name, so that answer is remembered too.
constexpr int kUnresolved = -2;
int g_field = kUnresolved;
int g_finish = kUnresolved;
int g_target = kUnresolved;
int g_hurdle = kUnresolved;
int g_ball = kUnresolved;
} // namespace

int GameLayers::Field() { return Resolve(g_field, "Field"); }
int GameLayers::Finish() { return Resolve(g_finish, "Finish"); }
int GameLayers::Target() { return Resolve(g_target, "Target"); }
int GameLayers::Hurdle() { return Resolve(g_hurdle, "Hurdle"); }
int GameLayers::Ball() { return Resolve(g_ball, "Ball"); }
