#pragma once
/// The game's own name for the frame-time caps; adds nothing.

#include "framework/util/FrameTimes.h"

class GameFrameTimes : public FrameTimes {};
