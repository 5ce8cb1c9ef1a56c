#pragma once
/// Opens interface templates by path under the play root's interface canvas: views, rewards, name tags, indicators,
/// flying coins and the transition overlay all come this way. It keeps nothing: what it opens belongs to the canvas
/// and is destroyed by its owner. Every `Open` returns the new object's transform, or none when nothing was opened
/// (an empty path, a path that names no template, no canvas); nothing is reported then.

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

class CanvasBehaviour;

class InterfaceLoader {
public:
    /// The play root's `uiCanvas`; none when no play root exists or no canvas is recorded.
    static CanvasBehaviour* Canvas();
    /// The same canvas, for the scene transition; none when no canvas is recorded.
    static CanvasBehaviour* UiCanvas();

    /// `Open` (path, `Canvas`).
    static engine::Transform* Open(const std::string& path);
    /// Under `canvas`'s rectangle; a missing canvas means `Canvas`. None for an empty path or when no canvas exists.
    static engine::Transform* Open(const std::string& path, CanvasBehaviour* canvas);
    /// The template at `path` copied under `parent` with its own placement relative to it; none for an empty path or
    /// a missing parent.
    static engine::Transform* Open(const std::string& path, engine::Transform* parent);
    /// Under `Canvas`'s rectangle, then moved to the world `position`. None for an empty path or without a canvas;
    /// also none when the copy's root is not an interface rectangle (deliberate: the copy stays).
    static engine::Transform* Open(const engine::Vector3& position, const std::string& path);
};
