// The device country comes from the locale variables; "C", "POSIX" or a locale without a territory give none.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PlatformTestSupport.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Regions.h"

using engine::platform::Locale;
using engine::platform::Regions;
using platform_test::ScopedEnv;

namespace {

// Checks that the country is taken from LC_ALL, then LC_MESSAGES, then LANG, and that its code
// leads to an English region name. The first variable with any text decides, even when it names no
// country; the search does not go on to the next one. Each test sets the variables that could
// decide its result, so the locale of the machine running it has no say.
TEST(LocaleCountry, TheFirstNonEmptyVariableDecides) {
    using Value = std::optional<std::string>;
    struct Case {
        Value lcAll, lcMessages, lang;
        const char* country;
    };
    // The territory is the part after the underscore, without the encoding after a dot or the
    // modifier after an at sign. It has to be two letters and is returned in upper case:
    // en_gb.utf8 gives GB, while 419 and U1 give nothing.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "en_US.UTF-8", "US"},
        {std::nullopt, std::nullopt, "ko_KR.UTF-8", "KR"},
        {std::nullopt, std::nullopt, "de_DE@euro", "DE"},
        {std::nullopt, std::nullopt, "pt_BR", "BR"},
        {std::nullopt, std::nullopt, "en_gb.utf8", "GB"},
        {std::nullopt, std::nullopt, "C", ""},
        {std::nullopt, std::nullopt, "POSIX", ""},
        {std::nullopt, std::nullopt, "C.UTF-8", ""},
        {std::nullopt, std::nullopt, "en", ""},               // no territory
        {std::nullopt, std::nullopt, "es_419.UTF-8", ""},     // a region, not a country
        {std::nullopt, std::nullopt, "en_U1", ""},
        {std::nullopt, std::nullopt, std::nullopt, ""},
        {"fr_FR.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8", "FR"},
        {std::nullopt, "ja_JP.UTF-8", "en_US.UTF-8", "JP"},
        {"", "", "en_US.UTF-8", "US"},                        // set but empty counts as absent
        {"C", std::nullopt, "en_US.UTF-8", ""},               // "C" is a choice, not an absence
    };
    for (const Case& c : cases) {
        ScopedEnv all("LC_ALL", c.lcAll);
        ScopedEnv messages("LC_MESSAGES", c.lcMessages);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(Locale::CountryCode(), c.country)
            << c.lcAll.value_or("-") << " " << c.lcMessages.value_or("-") << " " << c.lang.value_or("-");
    }
}

TEST(LocaleCountry, NoCountryHasNoName) {
    ScopedEnv all("LC_ALL", "C");
    // An empty country code is a valid question and gets an empty name, so the two calls can be
    // chained without a check between them.
    EXPECT_EQ(Regions::EnglishName(Locale::CountryCode()), "");
}

TEST(LocaleCountry, TheCountryNamesItsRegion) {
    // Both variables rank above LANG, so a value left in either would hide the one this test sets.
    ScopedEnv all("LC_ALL", std::nullopt);
    ScopedEnv messages("LC_MESSAGES", std::nullopt);
    ScopedEnv lang("LANG", "fr_RE.UTF-8");
    EXPECT_EQ(Regions::EnglishName(Locale::CountryCode()), "R\u00E9union");
}

} // namespace
