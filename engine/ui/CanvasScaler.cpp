/*
 * Derives a scale factor from a screen size and has the canvas on the same object take up changed
 * settings. Setters store their value and call Changed; Canvas::RefreshDriven then asks
 * ScaleFactorFor, so no result is kept here.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEnumNames.h"

namespace engine::ui {

// Without a canvas on the object a change is only stored.
void CanvasScaler::Changed() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->RefreshDriven();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    m_scaleMode = mode;
    Changed();
}

void CanvasScaler::SetScaleFactor(float scale) {
    m_scaleFactor = scale;
    Changed();
}

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    m_referenceResolution = resolution;
    Changed();
}

void CanvasScaler::SetMatchMode(ScreenMatchMode mode) {
    m_matchMode = mode;
    Changed();
}

void CanvasScaler::SetMatch(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
    Changed();
}

float CanvasScaler::ScaleFactorFor(const Vector2& screen) const {
    if (m_scaleMode == ScaleMode::ConstantPixelSize) return m_scaleFactor > 0.0f ? m_scaleFactor : 1.0f;
    const Vector2 ref = m_referenceResolution;
    // Zero, negative and NaN sizes are turned away before the divisions and logarithms, which
    // would otherwise give infinities or NaN.
    if (!(screen.x > 0.0f && screen.y > 0.0f && ref.x > 0.0f && ref.y > 0.0f)) return 1.0f;
    const float wide = screen.x / ref.x;
    const float high = screen.y / ref.y;
    switch (m_matchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
        // Interpolating the logarithms keeps a half-way match symmetric: twice as wide and half as high gives 1.
        const float t = std::clamp(m_match, 0.0f, 1.0f);
        // Reference 800 x 600 on a 1600 x 600 screen gives ratios 2 and 1, logarithms 1 and 0.
        // Match 0.5 yields 2 ^ 0.5, about 1.414; match 0 yields 2.
        const float log = std::log2(wide) + (std::log2(high) - std::log2(wide)) * t;
        return std::exp2(log);
    }
    // For the same ratios 2 and 1, Expand gives 1 and Shrink gives 2.
    case ScreenMatchMode::Expand: return std::min(wide, high);
    case ScreenMatchMode::Shrink: return std::max(wide, high);
    }
    return 1.0f;
}

// Both hooks refresh because the canvas consults the scaler only while it is enabled.
void CanvasScaler::OnEnable() { Changed(); }
void CanvasScaler::OnDisable() { Changed(); }

struct CanvasScalerFields {
    static void Describe(TypeBuilder<CanvasScaler>& type) {
        type.Field("uiScaleMode", &CanvasScaler::m_scaleMode);
        type.Field("scaleFactor", &CanvasScaler::m_scaleFactor);
        type.Field("referenceResolution", &CanvasScaler::m_referenceResolution);
        type.Field("screenMatchMode", &CanvasScaler::m_matchMode);
        type.Field("matchWidthOrHeight", &CanvasScaler::m_match);
    }
};

SCOPESHOT_COMPONENT(CanvasScaler, Component) {
    type.RequiresRect();
    CanvasScalerFields::Describe(type);
}

} // namespace engine::ui
