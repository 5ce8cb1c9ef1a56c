/*
 * Creates render textures of a checked size and keeps the active one in a static Ref that the
 * accessors share.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/RuntimeAssets.h"

namespace engine::render {

namespace {
Ref<RenderTexture>& ActiveTarget() {
    static Ref<RenderTexture> active;
    return active;
}
} // namespace

RenderTexture::~RenderTexture() = default;

RenderTexture* RenderTexture::Create(int width, int height) {
    // Each side may be 1 to 16384; 0 or 16385 gives a logged error and null, so callers must
    // check.
    if (width < 1 || height < 1 || width > 16384 || height > 16384) {
        Log::Error("RenderTexture::Create: refused size " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    auto texture = std::make_shared<RenderTexture>();
    texture->m_width = width;
    texture->m_height = height;
    // Ownership moves on here; the caller gets a raw pointer and must not delete it.
    return RuntimeAssets::Adopt(std::move(texture));
}

RenderTexture* RenderTexture::Active() { return ActiveTarget().Get(); }
void RenderTexture::SetActive(RenderTexture* target) { ActiveTarget() = target; }
void RenderTexture::ResetActive() { ActiveTarget() = nullptr; }

} // namespace engine::render
