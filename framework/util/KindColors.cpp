/*
 * Maps an item kind to a fixed opaque colour, mostly by parsing six-digit hex text.
 */
#include "framework/util/KindColors.h"

#include "framework/util/Utility.h"

engine::Color KindColors::Get(ColorKind kind) {
    switch (kind) {
    // Two digits per channel, upper case as the parser needs: E4 is 228, so green is 228 / 255,
    // about 0.894.
    case ColorKind::YELLOW: return Utility::ColorFromHex("FFE400", 1.0f);
    case ColorKind::PURPLE: return Utility::ColorFromHex("FF28FF", 1.0f);
    case ColorKind::BLUE: return Utility::ColorFromHex("00B5FF", 1.0f);
    case ColorKind::GREEN: return Utility::ColorFromHex("39FF3B", 1.0f);
    case ColorKind::CREATURE: return Utility::ColorFromHex("FF0000", 1.0f);
    case ColorKind::MULTIPLE: return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    default: return engine::Color::White();
    }
}
