/*
 * Takes one locale name from the environment and cuts the territory out of it by plain text
 * search.
 */
#include "engine/platform/Locale.h"

#include <cstdlib>

namespace engine::platform {

std::string Locale::CountryCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides even when it yields no country: LC_ALL=C with
        // LANG=en_US.UTF-8 gives "".
        if (value != nullptr && value[0] != '\0') return CountryCodeOf(value);
    }
    return {};
}

std::string Locale::CountryCodeOf(std::string_view localeName) {
    const std::size_t end = localeName.find_first_of(".@");
    // Without a '.' or '@' the end is npos and the whole name is kept; "sr_RS@latin" is cut to
    // "sr_RS".
    const std::string_view head = localeName.substr(0, end);
    const std::size_t underscore = head.find('_');
    if (underscore == std::string_view::npos) return {};
    const std::string_view territory = head.substr(underscore + 1);
    if (territory.size() != 2) return {};
    std::string code;
    for (const char c : territory) {
        if (c >= 'a' && c <= 'z') code += static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') code += c;
        else return {};
    }
    return code;
}

} // namespace engine::platform
