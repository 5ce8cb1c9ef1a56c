#pragma once
/// Per-screen layout of an interface rectangle with flat fields per screen-shape class (Standard, Galaxy, GalaxyTab,
/// Ipad): position, scale, size and edge insets applied once at creation, a 0 keeping what the scene has. On an
/// object without an interface rectangle nothing changes. Needs the device manager's ratio first.

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/platform/Screen.h"

namespace engine::ui {
class RectTransform;
}

namespace Ardentix::Standard {

class RectTransformByResolution : public engine::Component {
public:
    engine::ui::RectTransform* rectTrans = nullptr;

    engine::Vector2 posStandard;
    float scaleStandard = 0.0f;
    engine::Vector2 sizeStandard;
    engine::Vector2 offsetHorizontalStandard;
    engine::Vector2 offsetVerticalStandard;

    engine::Vector2 posGalaxy;
    float scaleGalaxy = 0.0f;
    engine::Vector2 sizeGalaxy;
    engine::Vector2 offsetHorizontalGalaxy;
    engine::Vector2 offsetVerticalGalaxy;

    engine::Vector2 posGalaxyTab;
    float scaleGalaxyTab = 0.0f;
    engine::Vector2 sizeGalaxyTab;
    engine::Vector2 offsetHorizontalGalaxyTab;
    engine::Vector2 offsetVerticalGalaxyTab;

    engine::Vector2 posIpad;
    float scaleIpad = 0.0f;
    engine::Vector2 sizeIpad;
    engine::Vector2 offsetHorizontalIpad;
    engine::Vector2 offsetVerticalIpad;

    bool initialized = false;
    /// The screen's resolution when the component was created.
    engine::platform::Resolution resolution;
    /// True unless a position (respectively a scale) was applied.
    bool ignorePos = false;
    bool ignoreScale = false;

    /// Applies the values of the first screen class that holds (standard, galaxy, galaxy tab, ipad); once.
    void Init();
    /// Applies the non-zero values now; nothing without an interface rectangle.
    void ChangePositionAndScale(const engine::Vector2& pos, float scale, const engine::Vector2& size,
                                const engine::Vector2& offsetHorizontal, const engine::Vector2& offsetVertical);

    /// The creation step: takes its rectangle and the screen's resolution, then `Init`.
    void Awake() override;
};

} // namespace Ardentix::Standard
