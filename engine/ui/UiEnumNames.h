/*
 * Gives each interface enumeration listed here a table of text names paired with its values, as a
 * specialisation of engine::EnumNames. One macro writes all the specialisations and is undefined
 * at the end, so it does not leak into files that include this header. The strings are what
 * content is matched against: after renaming one, content using the old name no longer matches,
 * and an enumerator missing from its row has no name at all. Each table is built when first asked
 * for and shared from then on.
 */
#pragma once
/// The content names of the interface's enumerations (fields take the name or the number).

#include <utility>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/TextLayout.h"

// Expand this at global scope, since the specialisation is written with its qualified name, and
// before any use that would instantiate EnumNames for the type. The variadic tail is needed
// because braces do not protect commas from the preprocessor: {"Camera", Camera} arrives as two
// arguments and __VA_ARGS__ joins them again. The using enum line lets the rows name enumerators
// bare.
#define SCOPESHOT_UI_ENUM_NAMES(E, ...)                                                         \
    template <>                                                                                 \
    struct engine::EnumNames<E> {                                                               \
        static const std::vector<std::pair<const char*, E>>& Table() {                          \
            using enum E;                                                                       \
            static const std::vector<std::pair<const char*, E>> table{__VA_ARGS__};             \
            return table;                                                                       \
        }                                                                                       \
    };

// Gives the rows Overlay, Camera, World in that order; as in the tables below, each string is
// spelled exactly like its enumerator.
SCOPESHOT_UI_ENUM_NAMES(engine::ui::RenderMode, {"Overlay", Overlay}, {"Camera", Camera}, {"World", World})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::ScaleMode, {"ConstantPixelSize", ConstantPixelSize},
                        {"ScaleWithScreenSize", ScaleWithScreenSize})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::ScreenMatchMode, {"MatchWidthOrHeight", MatchWidthOrHeight}, {"Expand", Expand},
                        {"Shrink", Shrink})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::ImageType, {"Simple", Simple}, {"Sliced", Sliced}, {"Filled", Filled})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::FillMethod, {"Horizontal", Horizontal}, {"Vertical", Vertical},
                        {"Radial90", Radial90}, {"Radial180", Radial180}, {"Radial360", Radial360})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::MovementType, {"Unrestricted", Unrestricted}, {"Elastic", Elastic},
                        {"Clamped", Clamped})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::GridCorner, {"UpperLeft", UpperLeft}, {"UpperRight", UpperRight},
                        {"LowerLeft", LowerLeft}, {"LowerRight", LowerRight})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::GridAxis, {"Horizontal", Horizontal}, {"Vertical", Vertical})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::GridConstraint, {"Flexible", Flexible}, {"FixedColumnCount", FixedColumnCount},
                        {"FixedRowCount", FixedRowCount})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::Transition, {"None", None}, {"ColorTint", ColorTint})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::FontStyle, {"Normal", Normal}, {"Bold", Bold}, {"Italic", Italic},
                        {"BoldItalic", BoldItalic})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::TextAnchor, {"UpperLeft", UpperLeft}, {"UpperCenter", UpperCenter},
                        {"UpperRight", UpperRight}, {"MiddleLeft", MiddleLeft}, {"MiddleCenter", MiddleCenter},
                        {"MiddleRight", MiddleRight}, {"LowerLeft", LowerLeft}, {"LowerCenter", LowerCenter},
                        {"LowerRight", LowerRight})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::HorizontalOverflow, {"Wrap", Wrap}, {"Overflow", Overflow})
SCOPESHOT_UI_ENUM_NAMES(engine::ui::VerticalOverflow, {"Truncate", Truncate}, {"Overflow", Overflow})

#undef SCOPESHOT_UI_ENUM_NAMES
