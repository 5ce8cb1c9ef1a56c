#include "engine/render/GpuSlot.h"

#include <vector>

#include "engine/render/GpuGarbage.h"

namespace engine::render {

namespace {
std::vector<GpuSlot>& Released() {
    // Never freed: resources are destroyed during static destruction too.
    static std::vector<GpuSlot>* released = new std::vector<GpuSlot>;
    return *released;
}
} // namespace

void ReleaseGpuSlot(GpuSlot& slot) {
    if (!slot.IsEmpty()) Released().push_back(slot);
    slot = GpuSlot{};
}

std::vector<GpuSlot> GpuGarbage::Take() {
    std::vector<GpuSlot> out;
    out.swap(Released());
    return out;
}

} // namespace engine::render
