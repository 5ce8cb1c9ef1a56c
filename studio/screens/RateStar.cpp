/*
 * Switches one star between its lit and unlit look; the rating box sets it through `Rate` and
 * later reads `rate` to count the lit stars.
 */
#include "studio/screens/RateStar.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Ardentix::Standard {

void RateStar::Awake() { image = GetComponent<engine::ui::Image>(); }

void RateStar::Start() {
    if (engine::ui::Image* own = image.Get()) own->SetColor(normalColor);
    if (engine::GameObject* outline = border.Get()) outline->SetActive(true);
}

void RateStar::Rate(bool value) {
    if (engine::GameObject* outline = border.Get()) outline->SetActive(!value);
    if (engine::ui::Image* own = image.Get()) own->SetColor(value ? rateColor : normalColor);
    // Set even when the image or outline is missing, because the submit count relies on this flag
    // and not on the colour.
    rate = value;
}

SCOPESHOT_COMPONENT(RateStar, engine::Component) {
    type.RequiresRect();
    type.Field("normalColor", &RateStar::normalColor);
    type.Field("rateColor", &RateStar::rateColor);
    type.Field("border", &RateStar::border);
}

} // namespace Ardentix::Standard
