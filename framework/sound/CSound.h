#pragma once
/// The sound service under the application root.
///
/// For now only the class the application root looks for: playing clips (`ON`, `funcON`) arrives with the sound
/// services.

#include "framework/shell/FrameworkBehaviour.h"

class CSound : public FrameworkBehaviour {};
