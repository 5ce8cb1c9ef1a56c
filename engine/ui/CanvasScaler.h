#pragma once
/// Chooses the scale factor of the root canvas on its object. ConstantPixelSize uses `ScaleFactor` as given;
/// ScaleWithScreenSize compares the screen with `ReferenceResolution`:
///   MatchWidthOrHeight: 2 ^ lerp(log2(width ratio), log2(height ratio), Match)
///   Expand: the smaller ratio (the whole reference fits); Shrink: the larger one.

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    ScaleMode UiScaleMode() const { return m_scaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float scale);
    Vector2 ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution);
    ScreenMatchMode MatchMode() const { return m_matchMode; }
    void SetMatchMode(ScreenMatchMode mode);
    /// 0 matches the width, 1 the height (clamped to 0..1).
    float Match() const { return m_match; }
    void SetMatch(float match);

    /// The scale factor for a screen (or camera view) of `screen` pixels; 1 for degenerate sizes.
    float ScaleFactorFor(const Vector2& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct CanvasScalerFields;
    void Changed();

    ScaleMode m_scaleMode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1.0f;
    Vector2 m_referenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_match = 0.0f;
};

} // namespace engine::ui
