#pragma once
/// The time-scale easing service under the application root.
///
/// For now only the class the application root looks for: the easing itself arrives with the effects and phases.

#include "framework/shell/FrameworkBehaviour.h"

class CTime : public FrameworkBehaviour {};
