#pragma once
/// Base of the textures a material can sample: a size in pixels, filtering and wrapping. The GPU copy is made by
/// the backend at the next draw that needs it.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/GpuSlot.h"

namespace engine::render {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture : public Object {
public:
    ~Texture() override;
    std::string TypeName() const override { return "Texture"; }

    /// Pixels across.
    int Width() const { return m_width; }
    /// Pixels up.
    int Height() const { return m_height; }
    /// How texels are sampled; default bilinear.
    FilterMode Filter() const { return m_filter; }
    /// Takes effect at the next upload.
    void SetFilter(FilterMode filter);
    /// What coordinates outside 0..1 read; default clamp.
    WrapMode Wrap() const { return m_wrap; }
    /// Takes effect at the next upload.
    void SetWrap(WrapMode wrap);

    // --- engine use only ---
    GpuSlot& Gpu() const { return m_gpu; }
    /// Moves on with every change the GPU copy must follow.
    std::uint64_t Version() const { return m_version; }

protected:
    void Touch() { ++m_version; }

    int m_width = 0;
    int m_height = 0;

private:
    FilterMode m_filter = FilterMode::Bilinear;
    WrapMode m_wrap = WrapMode::Clamp;
    std::uint64_t m_version = 1;
    mutable GpuSlot m_gpu;
};

} // namespace engine::render
