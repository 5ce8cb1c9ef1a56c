#pragma once
/// The concrete play root; adds nothing to its base.

#include "framework/shell/PlayBehaviourBase.h"

class PlayBehaviour : public PlayBehaviourBase {};
