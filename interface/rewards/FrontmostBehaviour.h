#pragma once
/// Keeps a popup drawn above the views opened after it: late in every frame it moves its object just past the last
/// later sibling that is a view without this component. The greeting popups open at start-up, before the stage opens
/// its tap-to-start prompt under the same canvas, and would otherwise sit under that prompt; coin tokens and other
/// popups of this kind opened later stay above it.

#include "engine/core/Component.h"

class FrontmostBehaviour : public engine::Component {
public:
    /// Moves the object past the last later sibling view that does not keep itself in front.
    void LateUpdate() override;
};
