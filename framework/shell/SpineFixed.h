#pragma once
/// An empty component on the transform chain; content may carry it.

#include "framework/shell/TransformBehaviour.h"

class SpineFixed : public TransformBehaviour {};
