/*
 * Setting the filter or wrap it already has leaves the version alone; only a real change advances
 * it.
 */
#include "engine/render/Texture.h"

namespace engine::render {

Texture::~Texture() { ReleaseGpuSlot(m_gpu); }

void Texture::SetFilter(FilterMode filter) {
    if (m_filter == filter) return;
    m_filter = filter;
    Touch();
}

void Texture::SetWrap(WrapMode wrap) {
    if (m_wrap == wrap) return;
    m_wrap = wrap;
    Touch();
}

} // namespace engine::render
