#pragma once
/// An empty component offered to the scene content; it does nothing.

#include "engine/core/Component.h"

class Unduplication : public engine::Component {};
