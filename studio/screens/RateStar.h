#pragma once
/// One star of the rating box: lit (its colour becomes `rateColor`, the empty-star outline hides) or unlit
/// (`normalColor`, outline shown).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace Ardentix::Standard {

class RateStar : public engine::Component {
public:
    engine::Color normalColor{0.55f, 0.58f, 0.66f, 1.0f};
    engine::Color rateColor{1.0f, 0.8f, 0.2f, 1.0f};
    /// The empty-star outline.
    engine::Ref<engine::GameObject> border;
    /// The star's image, taken at creation.
    engine::Ref<engine::ui::Image> image;
    /// True while the star is lit.
    bool rate = false;

    /// Lights (true) or clears (false) the star.
    void Rate(bool value);

    /// Takes the image on the star's own object.
    void Awake() override;
    /// Before the first frame the star shows unlit, with its outline.
    void Start() override;
};

} // namespace Ardentix::Standard
