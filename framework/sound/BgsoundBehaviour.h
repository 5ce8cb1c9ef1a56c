#pragma once
/// The background-music wrapper: a `SoundBehaviour` under its own name, with nothing added. The stored music switch
/// does not reach it.

#include "framework/sound/SoundBehaviour.h"

class BgsoundBehaviour : public SoundBehaviour {};
