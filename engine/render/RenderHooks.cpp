/*
 * Keeps two lists of callbacks, one run for a camera and one for the overlay, in a single static
 * object. Adding takes a token from a counter both lists share, so Remove can search one list and
 * then the other without mistaking an entry.
 */
#include "engine/render/RenderHooks.h"

#include <utility>
#include <vector>

namespace engine::render {

namespace {
struct Hooks {
    // Starts at 1 because 0 is the answer to an empty hook and must match no entry.
    int next = 1;
    std::vector<std::pair<int, RenderHooks::CameraHook>> afterCamera;
    std::vector<std::pair<int, RenderHooks::FrameHook>> overlay;
};
Hooks& H() {
    static Hooks hooks;
    return hooks;
}
} // namespace

int RenderHooks::AddAfterCamera(CameraHook hook) {
    if (!hook) return 0;
    const int token = H().next++;
    H().afterCamera.emplace_back(token, std::move(hook));
    return token;
}

int RenderHooks::AddOverlay(FrameHook hook) {
    if (!hook) return 0;
    const int token = H().next++;
    H().overlay.emplace_back(token, std::move(hook));
    return token;
}

void RenderHooks::Remove(int token) {
    auto& a = H().afterCamera;
    for (auto it = a.begin(); it != a.end(); ++it)
        if (it->first == token) {
            a.erase(it);
            return;
        }
    auto& o = H().overlay;
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it->first == token) {
            o.erase(it);
            return;
        }
}

void RenderHooks::RunAfterCamera(Camera& camera) {
    // Walks a copy, so a hook may add or remove hooks while running; the change counts from the
    // next run.
    const auto hooks = H().afterCamera;
    for (const auto& [token, hook] : hooks) hook(camera);
}

void RenderHooks::RunOverlay() {
    const auto hooks = H().overlay;
    for (const auto& [token, hook] : hooks) hook();
}

} // namespace engine::render
