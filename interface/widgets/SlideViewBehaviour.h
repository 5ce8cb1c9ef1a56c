#pragma once
/// A view that slides in from one side of the canvas to its home place at its first frame, and out to a side on
/// `Out`, where it is destroyed when the slide ends. An `In` during the slide out brings it back without destruction.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "framework/graphic/FadeBehaviour.h"
#include "framework/motion/TranslateBehaviour.h"
#include "interface/views/ViewBehaviour.h"

/// The side a slide view comes from and leaves to.
enum class SlideDirection : std::int32_t { NOTHING = 0, RIGHT = 1, LEFT = 2, END = 3 };

template <>
struct engine::EnumNames<SlideDirection> {
    static const std::vector<std::pair<const char*, SlideDirection>>& Table();
};

class SlideViewBehaviour : public ViewBehaviour {
public:
    /// The view's mover: the `TranslateBehaviour` on its object, or one added in anchored mode with a 1/3 s slide.
    engine::Ref<TranslateBehaviour> m_translate;
    /// The side (set in the scene); `NOTHING` never slides by itself.
    SlideDirection nDirection = SlideDirection::NOTHING;
    /// The anchored home position, taken at creation.
    engine::Vector2 vHome;
    /// `NOTHING` until the first slide, then `IN` or `OUT`.
    FadeDirection state = FadeDirection::NOTHING;

    /// Once: the view's creation step, the mover and the home position.
    void Awake() override;
    /// `In` when a side is set.
    void Start() override;

    /// Slides to the home position. Nothing without a mover or a side, or while already in. The first slide starts
    /// off screen on the view's side (one canvas width away). Cancels a pending destruction of a slide out.
    void In();
    /// Slides one canvas width out to `direction` (`NOTHING`: the view's own side) and destroys the view when it
    /// arrives. Nothing without a side or a mover, or while already out.
    void Out(SlideDirection direction);

private:
    bool m_created = false;
};
