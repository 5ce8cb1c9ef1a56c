#pragma once
/// The concrete start-up loader; adds nothing to its base.

#include "framework/flow/LoaderBase.h"

class Loader : public LoaderBase {};
