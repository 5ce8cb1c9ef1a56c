#pragma once
/// Marker: a graphic on an object carrying it keeps its own material when a button below which it sits turns grey.

#include "engine/core/Component.h"

class Ungrayscale : public engine::Component {};
