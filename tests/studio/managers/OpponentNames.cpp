// Opponent names drawn without reuse across runs, countries with their bias, and flags by English name.

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/SpriteAtlas.h"
#include "studio/managers/DeviceManager.h"
#include "studio/managers/IoGameManager.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::DeviceManager;
using Ardentix::Standard::IoGameManager;

// The name lists and the record of unused indices are static in IoGameManager, so they are emptied
// around the tests; otherwise names drawn in one test would be missing in the next.
class OpponentNames : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        IoGameManager::ResetUnusedNames();
        // A fixed seed makes the draws the same on each run, which the tests that count or sort
        // many draws rely on.
        engine::Random::InitState(7);
    }
    void TearDown() override {
        IoGameManager::ResetUnusedNames();
        IoGameManager::EnglishNamesMake.clear();
        IoGameManager::EnglishNamesGenerated.clear();
        IoGameManager::CountryNames.clear();
        IoGameManager::CountryNamesHigh.clear();
        testsupport::EngineTest::TearDown();
    }
    // Gives back the listed name behind a drawn one: "Dorothy_12" and "Dorothy1234" both become
    // "Dorothy". It works because the listed names in these tests do not end in a digit or an
    // underscore.
    static std::string StripSuffix(std::string name) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold.
        while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == '_'))
            name.pop_back();
        return name;
    }
};

TEST_F(OpponentNames, TextFormats) {
    // The carriage return is dropped, and a newline at the end produces one more, empty entry.
    // Text without a newline is a single entry.
    EXPECT_EQ(IoGameManager::LoadCountryNames("France\r\nItaly\n"), (std::vector<std::string>{"France", "Italy", ""}));
    EXPECT_EQ(IoGameManager::LoadCountryNames("Chad"), (std::vector<std::string>{"Chad"}));
    // A name ends at the tab, and the first row without a name ends the list, so "Carl" behind the
    // blank line is not read. In the next case the first row already starts with a tab, so nothing
    // is read at all.
    EXPECT_EQ(IoGameManager::LoadEnglishNamesInRow("Ann\tx\r\nBob\n\nCarl"), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(IoGameManager::LoadEnglishNamesInRow("\tnothing\nDan"), std::vector<std::string>{});
    // Markup never leaves the loader: the brackets go, the rest of the name stays, and the list goes on.
    EXPECT_EQ(IoGameManager::LoadEnglishNamesInRow("<color=red>Ann</color>\tx\n<>\nB<o>b"),
              (std::vector<std::string>{"color=redAnn/color", "", "Bob"}));
}

TEST_F(OpponentNames, UsedIndicesAreRememberedUntilTheWholeListWasUsed) {
    IoGameManager::EnglishNamesMake = {"Ann", "Bob", "Cid"};
    // Used indices are stored as text with commas, in the order of use. With three names and "0,2"
    // stored, index 1 is left.
    IoGameManager::SetUsedNameMake("0,2");
    EXPECT_EQ(IoGameManager::UnusedNameMake(), std::vector<int>{1});
    IoGameManager::AddUsedNameMake(1);
    // Read before the next request, because it is that request which finds nothing left, offers
    // all three indices again and clears the stored text.
    EXPECT_EQ(IoGameManager::UsedNameMake(), "0,2,1");
    EXPECT_EQ(IoGameManager::UnusedNameMake(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(IoGameManager::UsedNameMake(), "");
}

TEST_F(OpponentNames, AnIndexStoredTwiceIsLeftOutOnce) {
    IoGameManager::EnglishNamesGenerated = {"Ann", "Bob", "Cid"};
    // The second 1 must not take out a further entry, and text that is not a number is skipped, so
    // indices 0 and 2 remain.
    IoGameManager::SetUsedNameGenerated("1,1,junk");
    EXPECT_EQ(IoGameManager::UnusedNameGenerated(), (std::vector<int>{0, 2}));
}

TEST_F(OpponentNames, AfterARunThatUsedEveryNameTheNextStartsAgainAtIndexZero) {
    IoGameManager::EnglishNamesMake = {"Ann", "Bob", "Cid"};
    // The state a finished run leaves behind: all three indices are used, but no request has yet
    // come to refill the list.
    IoGameManager::SetUsedNameMake("0,1,2");
    EXPECT_TRUE(IoGameManager::UnusedNameMake().empty());          // built empty in the new run
    EXPECT_EQ(IoGameManager::UnusedNameMake().front(), 0);        // the second request refills
    // The refill emptied the stored text, so it now holds this index alone and not "0,1,2,0".
    IoGameManager::AddUsedNameMake(0);
    EXPECT_EQ(IoGameManager::UsedNameMake(), "0");
}

TEST_F(OpponentNames, ListedNamesCycleWithoutRepeatsAndAreCutToElevenCharacters) {
    // The two lists use names of different length, 9 and 7 letters, so the length of a stripped
    // name tells which list it came from.
    IoGameManager::EnglishNamesMake = {"Alexandra", "Benedicta", "Christine"};  // 9 letters
    IoGameManager::EnglishNamesGenerated = {"Dorothy", "Eleanor", "Fredric", "Gwendol"};  // 7 letters
    std::vector<std::string> generatedOrder;
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
        const std::string name = IoGameManager::GetRandomName();
        seen.insert(name);
        ASSERT_LE(name.size(), 11u) << name;
        // Invented names are sorted out first: "Player" plus five characters is exactly 11. They
        // come from no list, so the cycle check below must not see them.
        if (name.rfind("Player", 0) == 0) {
            ASSERT_EQ(name.size(), 11u) << name;
            for (char c : name.substr(6)) ASSERT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '8')) << name;
            continue;
        }
        const std::string base = StripSuffix(name);
        if (base.size() == 7) {
            generatedOrder.push_back(base);
            // Seven letters stand alone, take "_dd" for 10 or four digits for 11, so they fit the
            // limit whole.
            ASSERT_TRUE(name.size() == 7 || name.size() == 10 || name.size() == 11) << name;  // never cut
        } else {
            // 9 letters + "_dd" loses its last digit; + four digits loses two.
            ASSERT_TRUE(name.size() == 9 || name.size() == 11) << name;
        }
    }
    // Makes sure that the loop below has at least ten full cycles to look at.
    ASSERT_GE(generatedOrder.size(), 40u);
    // An index does not come back before the list is used up, so with four names the draws 0 to 3,
    // 4 to 7 and so on must each hold four different names. Blocks start at 0 because SetUp
    // cleared the used indices; an unfinished last block is left out.
    for (std::size_t block = 0; block + 4 <= generatedOrder.size(); block += 4) {
        std::set<std::string> cycle(generatedOrder.begin() + block, generatedOrder.begin() + block + 4);
        EXPECT_EQ(cycle.size(), 4u) << "draws " << block << " to " << block + 3;
    }
    // Shows that the cut really happens: "Alexandra_12" has 12 characters and must turn up as
    // "Alexandra_1" or the like.
    EXPECT_TRUE(seen.count("Alexandra_") || std::any_of(seen.begin(), seen.end(), [](const std::string& n) {
                    return n.size() == 11 && n.rfind("Alexandra_", 0) == 0;
                }));
}

TEST_F(OpponentNames, EmptyNameListsFallBackToGeneratedNames) {
    engine::Log::Capture log;
    for (int i = 0; i < 50; ++i) {
        // Neither list is filled here, so a draw has no index to pick and must still return a name
        // within the limit.
        const std::string name = IoGameManager::GetRandomName();
        EXPECT_FALSE(name.empty());
        EXPECT_LE(name.size(), 11u);
    }
}

TEST_F(OpponentNames, CountriesLeanTowardsHomeAndThePreferredList) {
    // Home is in neither list, so its share can be counted separately from the others.
    DeviceManager::SetCountryName("Homeland");
    IoGameManager::CountryNamesHigh = {"Alpha", "Beta"};
    // Alpha and Beta stand in both lists. The last tenth must go to names outside the preferred
    // list, or Gamma and Delta would share it with them and fall below 0.10.
    IoGameManager::CountryNames = {"Alpha", "Beta", "Gamma", "Delta"};
    std::map<std::string, int> counts;
    for (int i = 0; i < 2000; ++i) ++counts[IoGameManager::GetRandomCountryName()];
    EXPECT_EQ(counts.size(), 5u);
    // Of 2000 draws about 600 go home, 1200 to the preferred list and 200 to the rest. The
    // tolerance of 0.04 is 80 draws, roughly four standard deviations here.
    EXPECT_NEAR(counts["Homeland"] / 2000.0, 0.30, 0.04);
    EXPECT_NEAR((counts["Alpha"] + counts["Beta"]) / 2000.0, 0.60, 0.04);
    EXPECT_NEAR((counts["Gamma"] + counts["Delta"]) / 2000.0, 0.10, 0.03);
}

TEST_F(OpponentNames, AListWithoutOtherCountriesDoesNotHang) {
    IoGameManager::CountryNamesHigh = {"Alpha"};
    // The full list holds nothing beyond the preferred one, so a search that redraws until it
    // finds another country would never end. The draw must settle for Alpha and log the reason.
    IoGameManager::CountryNames = {"Alpha"};
    DeviceManager::SetCountryName("Alpha");
    engine::Log::Capture log;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(IoGameManager::GetRandomCountryName(), "Alpha");
    EXPECT_TRUE(log.Contains("no country outside the preferred list"));
}

TEST_F(OpponentNames, FlagsAreFoundByNameWithMarksFoldedAndCloneSuffixStripped) {
    testsupport::TempDir dir;
    // The four sprites are the quarters of a 4 x 4 texture. Their x position, 0 or 2, later shows
    // which sprite a lookup returned.
    dir.Write("content/Atlases/Test.json", R"json({"texture": "Atlases/Test", "sprites": [
        {"name": "Reunion", "rect": [0, 0, 2, 2]},
        {"name": "Cote d\u2019Ivoire", "rect": [2, 0, 2, 2]},
        {"name": "Narnia(Clone)", "rect": [0, 2, 2, 2]},
        {"name": "Narnia", "rect": [2, 2, 2, 2]}]})json");
    engine::render::Texture2D* texture = engine::render::Texture2D::Create(4, 4);
    // The atlas names a texture, so a real image of matching size is written next to the
    // description.
    const auto png = texture->EncodeToPng();
    dir.Write("content/Atlases/Test.png", std::string(png.begin(), png.end()));
    engine::Resources::SetRoot(dir.Str());
    dir.Write("data/Data/none.txt", "");

    EXPECT_EQ(IoGameManager::GetCountryFlag("Reunion"), nullptr);  // no live service
    engine::GameObject* object = engine::GameObject::Create("IoGameManager");
    // Kept inactive until flagAtlas is assigned, so that the start-up work run by the activation
    // below finds the atlas.
    object->SetActive(false);
    auto* service = object->AddComponent<IoGameManager>();
    service->flagAtlas = engine::Resources::Load<engine::render::SpriteAtlas>("Atlases/Test");
    ASSERT_TRUE(service->flagAtlas);
    object->SetActive(true);

    // The accent is folded to a plain e before the comparison, so this finds the sprite written
    // "Reunion".
    ASSERT_NE(IoGameManager::GetCountryFlag("R\u00e9union"), nullptr);
    EXPECT_EQ(IoGameManager::GetCountryFlag("R\u00e9union")->Name(), "Reunion");
    ASSERT_NE(IoGameManager::GetCountryFlag("C\u00f4te d\u2019Ivoire"), nullptr);
    EXPECT_EQ(IoGameManager::GetCountryFlag("Cote d\u2019Ivoire")->Rect().x, 2);
    // Both sprites map to "Narnia"; the later one wins.
    ASSERT_NE(IoGameManager::GetCountryFlag("Narnia"), nullptr);
    EXPECT_EQ(IoGameManager::GetCountryFlag("Narnia")->Rect().x, 2);
    EXPECT_EQ(IoGameManager::GetCountryFlag(""), nullptr);
    EXPECT_EQ(IoGameManager::GetCountryFlag("reunion"), nullptr);  // case still counts
    // Counts the sprites and not the names: there are four, although stripping the suffix leaves
    // three different names.
    EXPECT_EQ(service->flags.size(), 4u);
}

} // namespace
