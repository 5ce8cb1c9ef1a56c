#pragma once
/// The phase holder under the application root.
///
/// For now only the class the application root looks for: the current phase and its switching arrive with the
/// effects and phases.

#include "framework/shell/FrameworkBehaviour.h"

class CPhase : public FrameworkBehaviour {};
