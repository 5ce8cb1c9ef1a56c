#pragma once
/// The game's own name for the framework's shaders; adds nothing.

#include "framework/util/Shaders.h"

class GameShaders : public Shaders {};
