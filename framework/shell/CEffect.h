#pragma once
/// An empty service component of the application root.

#include "framework/shell/FrameworkBehaviour.h"

class CEffect : public FrameworkBehaviour {};
