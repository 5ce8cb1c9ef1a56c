#pragma once
/// A step of the report chain that adds nothing.

#include "interface/events/AnalyticsBase.h"

class AnalyticsAdapter : public AnalyticsBase {};
