/*
 * Builds a rectangle's text form from its corner and size, each number passing through
 * TextForm::Fixed.
 */
#include "engine/core/math/Rect.h"

#include "engine/core/TextForm.h"

namespace engine {

std::string Rect::ToString() const {
    return "(x:" + TextForm::Fixed(x, 2) + ", y:" + TextForm::Fixed(y, 2) + ", width:" + TextForm::Fixed(width, 2) +
           ", height:" + TextForm::Fixed(height, 2) + ")";
}

} // namespace engine
