#pragma once
/// The compiled-in table of ISO 3166-1 countries and territories with their English names. The names are the names
/// of the flag sprites, except "Réunion" and "Côte d’Ivoire" (typographic apostrophe U+2019), which keep their marks;
/// a lookup that ignores marks finds their sprites.

#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

class Regions {
public:
    /// The English name for a two-letter code (either case); "" for "" or an unknown code.
    static std::string EnglishName(std::string_view code);
    /// Every English name once, in table order (by code).
    static std::vector<std::string> EnglishNames();
    /// Every two-letter code, upper case, in table order.
    static std::vector<std::string> Codes();
};

} // namespace engine::platform
