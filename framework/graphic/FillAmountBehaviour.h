#pragma once
/// Drives a filled image (a bar or ring whose visible part is a fill fraction) and an optional text label beside
/// it: the first filled image among the active images of its object and children, and the first `TextBehaviour`
/// there. Without the image or the label the operations that need them log once and do nothing.

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/canvas/TextBehaviour.h"
#include "framework/shell/RectTransformBehaviour.h"

class FillAmountBehaviour : public RectTransformBehaviour {
public:
    /// The filled image it drives; none when there is none.
    engine::Ref<engine::ui::Image> m_image;
    /// The label; none when there is none.
    engine::Ref<TextBehaviour> m_text;

    /// The creation step, while the rectangle is not cached: the base's, then the image and the label.
    void Awake() override;
    /// `Deactivate` of `Utility` on the own object.
    virtual void Inactive();
    /// `Activate` of `Utility` on the own object.
    virtual void Active();

    /// The image's fill amount (the engine keeps it within 0..1); the creation step runs first when needed.
    void Set(float value);
    /// The label's text.
    void Set(std::string_view text);
    /// `m_text`.
    TextBehaviour* Value();
    /// Empties the bar; the argument is not used.
    void Reset(float value);
    /// `m_image`, running the creation step first when it has not run.
    engine::ui::Image* GetImage();

private:
    void Find();
    bool m_missingImageLogged = false;
    bool m_missingTextLogged = false;
};
