#pragma once
/// Owner of the assets made at run time (textures, render textures, materials, meshes, clips made in code, material
/// instances). Such an asset lives until `engine::Destroy(asset)`: from that call its `Ref`s test false, and its
/// memory (GPU objects included) goes at the start of the next frame, so raw pointers held for the rest of the
/// frame stay valid. Assets loaded from content live for the run and refuse `Destroy` with a warning.

#include <memory>

#include "engine/core/Object.h"

namespace engine::render {

class RuntimeAssets {
public:
    /// Takes ownership of `asset` and returns it; nullptr stays nullptr.
    template <class T>
    static T* Adopt(std::shared_ptr<T> asset) {
        T* raw = asset.get();
        if (raw) AdoptObject(std::static_pointer_cast<Object>(std::move(asset)));
        return raw;
    }
    /// As `Adopt`, for any object.
    static void AdoptObject(std::shared_ptr<Object> asset);
    /// True while `asset` is an adopted runtime asset not yet destroyed.
    static bool IsRuntime(const Object& asset);
    /// What `engine::Destroy` does with a non-scene object: a runtime asset is marked gone and freed next frame; a
    /// loaded asset is refused (logged).
    static void Destroy(Object& asset);
    /// Frees the memory of assets destroyed before this call (the frame loop calls it once per frame).
    static void CollectDestroyed();
    /// Number of live runtime assets (tests).
    static std::size_t Count();
    /// Destroys and frees every runtime asset (tests start clean).
    static void Reset();
};

} // namespace engine::render
