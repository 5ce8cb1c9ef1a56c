#pragma once
/// A drag handle; adds nothing.

#include "gameplay/helpers/HelperBehaviourBase.h"

class HelperBehaviour : public HelperBehaviourBase {};
