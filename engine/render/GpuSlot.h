#pragma once
/// The GPU objects behind one texture, render texture or mesh. Only the active backend reads or writes them; a
/// resource that goes away hands its slot back with `ReleaseGpuSlot`, which is safe at any time (before the GL
/// context exists, after it is gone, from destructors at process exit).

#include <cstdint>

namespace engine::render {

struct GpuSlot {
    std::uint32_t vertexArray = 0;
    std::uint32_t vertexBuffer = 0;
    std::uint32_t indexBuffer = 0;
    std::uint32_t texture = 0;
    std::uint32_t framebuffer = 0;
    std::uint32_t depthBuffer = 0;
    /// The resource version last uploaded (0: never).
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    /// True when it holds no GPU object.
    bool IsEmpty() const {
        return !vertexArray && !vertexBuffer && !indexBuffer && !texture && !framebuffer && !depthBuffer;
    }
};

/// Queues the slot's GPU objects for deletion at the backend's next frame and empties the slot.
void ReleaseGpuSlot(GpuSlot& slot);

} // namespace engine::render
