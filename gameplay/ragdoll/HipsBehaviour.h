#pragma once
/// Marks the hips among a figure's body parts.

#include "gameplay/ragdoll/JointBehaviour.h"

class HipsBehaviour : public JointBehaviour {};
