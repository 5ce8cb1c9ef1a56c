#pragma once
/// The user's locale as the desktop environment gives it: the first non-empty of `LC_ALL`, `LC_MESSAGES`, `LANG`.

#include <string>
#include <string_view>

namespace engine::platform {

class Locale {
public:
    /// The locale's two-letter country in upper case ("en_US.UTF-8" gives "US"); "" for "C", "POSIX", a locale with
    /// no territory or one that is not two letters (such as "es_419"). No country is ever guessed.
    static std::string CountryCode();
    /// The territory of one locale name of the form language[_territory][.codeset][@modifier], as above.
    static std::string CountryCodeOf(std::string_view localeName);
};

} // namespace engine::platform
