// The shipped country and name lists and the flag atlas agree with each other and with the platform's region names.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/platform/Regions.h"
#include "engine/platform/TextCompare.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "studio/managers/IoGameManager.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::IoGameManager;

// These checks read the shipped assets through three static helpers and compare the results with
// each other and with the platform's region names. A helper turns an asset that fails to load into
// an empty container instead of reporting it, and a loop over an empty container passes without
// checking anything. The tests therefore need their own emptiness or minimum-size checks.
class ShippedNameLists : public testsupport::EngineTest {
protected:
    static std::vector<std::string> Countries(const char* file) {
        const engine::TextAsset* text = engine::Resources::Load<engine::TextAsset>(std::string("Data/") + file);
        return text ? IoGameManager::LoadCountryNames(text->Text()) : std::vector<std::string>{};
    }
    static std::vector<std::string> Names(const char* file) {
        const engine::TextAsset* text = engine::Resources::Load<engine::TextAsset>(std::string("Data/") + file);
        return text ? IoGameManager::LoadEnglishNamesInRow(text->Text()) : std::vector<std::string>{};
    }
    static std::set<std::string> FlagNames() {
        std::set<std::string> names;
        if (auto* atlas = engine::Resources::Load<engine::render::SpriteAtlas>("Atlases/Flags"))
            for (engine::render::Sprite* sprite : atlas->Sprites()) names.insert(sprite->Name());
        return names;
    }
};

TEST_F(ShippedNameLists, EveryListedCountryHasAFlagAndNoEntryIsEmpty) {
    const std::set<std::string> flags = FlagNames();
    ASSERT_FALSE(flags.empty());
    const std::vector<std::string> all = Countries(IoGameManager::CountryNamesFileName);
    const std::vector<std::string> high = Countries(IoGameManager::CountryNamesHighFileName);
    // Only the high list is tested for emptiness here. An empty full list is caught further down,
    // because each high country must also be found in it.
    ASSERT_FALSE(high.empty());
    for (const auto* list : {&all, &high})
        for (const std::string& country : *list) {
            EXPECT_FALSE(country.empty()) << "an empty line would be a country without a flag";
            EXPECT_TRUE(flags.count(country)) << country;
        }
    for (const std::string& country : high) EXPECT_NE(std::find(all.begin(), all.end(), country), all.end()) << country;
    // The full list must hold at least one country that the high list lacks. With the loop above,
    // this makes the high list a strict subset, so shipping the same list twice fails.
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const std::string& c) {
        return std::find(high.begin(), high.end(), c) == high.end();
    }));
}

TEST_F(ShippedNameLists, EveryRegionNameFindsItsFlagOnceMarksAreFolded) {
    const std::set<std::string> flags = FlagNames();
    // These are exact lookups, with no folding: the flag names carry plain letters, but the
    // apostrophe is the typographic one, U+2019.
    for (const char* required : {"United States", "Reunion", "Cote d\u2019Ivoire"}) EXPECT_TRUE(flags.count(required));
    for (const std::string& region : engine::platform::Regions::EnglishNames()) {
        // The set is ordered by exact bytes, so its own lookup can't find a name that differs in
        // marks. Each region is compared with the flags one by one instead.
        const bool found = std::any_of(flags.begin(), flags.end(), [&](const std::string& flag) {
            return engine::platform::TextCompare::CompareIgnoringMarks(flag, region) == 0;
        });
        EXPECT_TRUE(found) << region;
    }
}

TEST_F(ShippedNameLists, NameListsHoldPlainNames) {
    for (const char* file : {IoGameManager::EnglishNamesMakeFileName, IoGameManager::EnglishNamesGeneratedFileName}) {
        const std::vector<std::string> names = Names(file);
        EXPECT_GE(names.size(), 20u) << file;
        for (const std::string& name : names) {
            EXPECT_EQ(name.find_first_of("<>"), std::string::npos) << name;
            // The size counts bytes, not letters, so a letter stored in two bytes uses up two of
            // the eleven.
            EXPECT_LE(name.size(), 11u) << name;
        }
    }
    // If this list fails to load, the loop has nothing to check, but the minimum of 20 names above
    // has already failed the test.
    for (const std::string& name : Names(IoGameManager::EnglishNamesMakeFileName))
        EXPECT_LE(name.size(), 7u) << "made names survive any suffix whole: " << name;
}

} // namespace
