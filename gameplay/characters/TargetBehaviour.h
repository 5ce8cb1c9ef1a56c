#pragma once
/// The target class every concrete target derives; adds nothing.

#include "gameplay/characters/TargetBehaviourBase.h"

class TargetBehaviour : public TargetBehaviourBase {};
