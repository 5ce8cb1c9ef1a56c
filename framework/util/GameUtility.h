#pragma once
/// The game's own name for the helper set; adds nothing.

#include "framework/util/Utility.h"

class GameUtility : public Utility {};
