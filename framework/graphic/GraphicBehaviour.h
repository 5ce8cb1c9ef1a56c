#pragma once
/// Wraps the first interface graphic (image, raw image or text) of its object or of its active children: alpha read
/// and write, showing and hiding the graphic, activating the object. On an object without a graphic every operation
/// logs once and does nothing, and the alpha reads 0.

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "framework/shell/RectTransformBehaviour.h"

class GraphicBehaviour : public RectTransformBehaviour {
public:
    /// The graphic found at creation; none when there is none.
    engine::Ref<engine::ui::Graphic> m_graphic;

    /// The creation step, while the rectangle is not cached: the base's, then the first graphic of the object or
    /// its active children.
    void Awake() override;

    /// `m_graphic`, running the creation step first when it has not run.
    engine::ui::Graphic* Graphic();
    /// Sets the graphic's alpha, keeping red, green and blue; a value <= 0 gives 0, with no upper limit.
    void Alpha(float alpha);
    /// The graphic's alpha.
    float Alpha();
    /// `Activate` of `Utility` on the own object (a pending `EnableBehaviour` goes first).
    void Active();
    /// `Deactivate` of `Utility` on the own object.
    void Inactive();
    /// Enables the graphic; the object stays as it is.
    void Visible();
    /// Disables the graphic; the object stays active.
    void Invisible();

protected:
    /// The graphic, or none with one log line for the life of this component.
    engine::ui::Graphic* RequireGraphic();

private:
    bool m_missingGraphicLogged = false;
};
