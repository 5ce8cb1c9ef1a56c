#pragma once
/// The GPU objects handed back by resources that went away, waiting for the backend (which deletes them while its
/// context is current). Engine use only.

#include <vector>

#include "engine/render/GpuSlot.h"

namespace engine::render {

class GpuGarbage {
public:
    /// Every slot released since the last call.
    static std::vector<GpuSlot> Take();
};

} // namespace engine::render
