/*
 * Formats the four components in x, y, z, w order through TextForm::Fixed; the overload without an
 * argument forwards with two decimals.
 */
#include "engine/core/math/Vector4.h"

#include "engine/core/TextForm.h"

namespace engine {

std::string Vector4::ToString() const { return ToString(2); }

std::string Vector4::ToString(int decimals) const {
    return "(" + TextForm::Fixed(x, decimals) + ", " + TextForm::Fixed(y, decimals) + ", " +
           TextForm::Fixed(z, decimals) + ", " + TextForm::Fixed(w, decimals) + ")";
}

} // namespace engine
