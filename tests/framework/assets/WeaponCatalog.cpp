// The weapon catalog reads "Assets.xml" (type as an attribute, the rest as child elements), sorts the entries into
// typed lists, looks them up by index, category and id, and keeps the player's current rifle and scope and the
// bought items in the stored preferences. A damaged file leaves the catalog as it was.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WebRequest.h"
#include "framework/assets/CAssets.h"
#include "framework/flow/GameBehaviour.h"
#include "support/EngineTest.h"

namespace {

// Eight entries in which r01, r02 and r03 are rifles, s01 is a scope and x01 a special. The other
// three reach only the full list: "loose" has no type, "End" is not taken as a type, and " Rifle"
// has a leading space. "SCOPE" and "rifle" show that the case of a type name does not matter. The
// price "five" is no number, and some entries leave out unlock and price.
constexpr const char* kFixture = R"(<?xml version="1.0" encoding="utf-8"?>
<Assets>
  <asset type="Rifle"><id>r01</id><category>Sniper</category><unlock>0</unlock><price>0</price></asset>
  <asset type="SCOPE"><id>s01</id><category>sniper</category><unlock>2</unlock><price>300</price></asset>
  <asset type="rifle"><id>r02</id><category>Rifle</category><unlock>5</unlock><price>800</price></asset>
  <asset><id>loose</id><category>Character</category></asset>
  <asset type="Special"><id>x01</id><category>Shotgun</category><unlock>3</unlock><price>five</price></asset>
  <asset type="End"><id>e01</id><category>End</category></asset>
  <asset type="Rifle"><id>r03</id><category>Sniper</category><unlock>9</unlock><price>1500</price></asset>
  <asset type=" Rifle"><id> r04</id><category>Pistol</category></asset>
</Assets>)";

class WeaponCatalog : public testsupport::EngineTest {
protected:
    CAssets* assets = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        assets = engine::GameObject::Create("Assets")->AddComponent<CAssets>();
    }
    // Joins the ids with commas in list order. Ids are copied as they are, so the space in " r04"
    // shows up as "r03, r04" in the expected text.
    static std::string Ids(const CAssets::ItemList& list) {
        std::string out;
        for (const auto& item : list) out += (out.empty() ? "" : ",") + item->id;
        return out;
    }
};

TEST_F(WeaponCatalog, EntriesLandInTheirTypedListsInFileOrder) {
    engine::Log::Capture log;
    assets->Parse(kFixture);
    EXPECT_EQ(Ids(assets->m_items), "r01,s01,r02,loose,x01,e01,r03, r04");
    EXPECT_EQ(Ids(assets->GetRifles()), "r01,r02,r03");
    EXPECT_EQ(Ids(assets->GetSpecials()), "x01");
    EXPECT_EQ(Ids(assets->GetScopes()), "s01");
    // The addresses are compared, not the contents: for NOTHING and END the call hands back the
    // full list itself, not a filtered copy.
    EXPECT_EQ(&assets->GetList(AssetType::NOTHING), &assets->m_items);
    EXPECT_EQ(&assets->GetList(AssetType::END), &assets->m_items);
    // The unreadable price is reported once and does not reject the entry. As the x01 case below
    // shows, its price then reads 0 while its unlock of 3 is kept.
    EXPECT_EQ(log.Count("정수가 아닙니다. : five"), 1u);

    struct Case {
        const char* id;
        AssetType type;
        AssetCategory category;
        int unlock, price;
    };
    const Case cases[] = {
        {"s01", AssetType::SCOPE, AssetCategory::SNIPER, 2, 300},
        {"loose", AssetType::NOTHING, AssetCategory::CHARACTER, 0, 0},
        {"x01", AssetType::SPECIAL, AssetCategory::SHOTGUN, 3, 0},
        {"e01", AssetType::NOTHING, AssetCategory::NOTHING, 0, 0},    // "End" is no name
        {" r04", AssetType::NOTHING, AssetCategory::PISTOL, 0, 0},    // names are not trimmed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CAssets::ItemPtr item = assets->Find(c.id);
        // An assertion, since the checks after it dereference the item.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->nType, c.type);
        EXPECT_EQ(item->nCategory, c.category);
        EXPECT_EQ(item->nUnlock, c.unlock);
        EXPECT_EQ(item->Price(), c.price);
    }
}

TEST_F(WeaponCatalog, CountsAndLookUpsByTypeAndByCategory) {
    assets->Parse(kFixture);
    EXPECT_EQ(assets->Count(AssetType::RIFLE), 3);
    EXPECT_EQ(assets->Count(AssetType::NOTHING), 8) << "NOTHING as a type counts every entry";
    EXPECT_EQ(assets->Count(AssetCategory::NOTHING), 8) << "and so does NOTHING as a category";
    // Categories cut across types: the three snipers are r01 and r03, which are rifles, and s01,
    // which is a scope.
    EXPECT_EQ(assets->Count(AssetCategory::SNIPER), 3);
    EXPECT_EQ(assets->Count(AssetCategory::RIFLE), 1);

    EXPECT_EQ(assets->Get(1, AssetType::RIFLE)->id, "r02");
    // An index outside the list gives null at both ends. With three rifles, the valid indices are
    // 0 to 2.
    EXPECT_EQ(assets->Get(-1, AssetType::RIFLE), nullptr);
    EXPECT_EQ(assets->Get(3, AssetType::RIFLE), nullptr);
    // The index counts matches within the category, not positions in the file. r03 is the seventh
    // entry but the third sniper, after r01 and s01, so its index is 2.
    EXPECT_EQ(assets->Get(2, AssetCategory::SNIPER)->id, "r03");
    EXPECT_EQ(assets->Get(3, AssetCategory::SNIPER), nullptr);
    EXPECT_EQ(assets->Get(-1, AssetCategory::SNIPER), nullptr);
    // While the count of NOTHING is everything, the index walks only the uncategorised entries.
    EXPECT_EQ(assets->Get(0, AssetCategory::NOTHING)->id, "e01");
    EXPECT_EQ(assets->Get(1, AssetCategory::NOTHING), nullptr);

    // Entries of other categories in between do not count.
    EXPECT_EQ(assets->GetIndex(assets->Find("s01")), 1);
    // The inverse of Get by category: r01 is 0, s01 is 1 and r03 is 2, because r02, loose, x01 and
    // e01 are skipped on the way.
    EXPECT_EQ(assets->GetIndex(assets->Find("r03")), 2);
    EXPECT_EQ(assets->GetIndex(assets->Find("x01")), 0);
    // Null and unknown items also answer 0, the same value as the first entry of a category. A
    // caller cannot tell from the index alone whether the item was found.
    EXPECT_EQ(assets->GetIndex(nullptr), 0);
    EXPECT_EQ(assets->GetIndex(std::make_shared<AssetItem>()), 0) << "not in the catalog";

    EXPECT_EQ(assets->Find(""), nullptr);
    // Ids must match exactly, unlike type names: "R01" differs from "r01" in case, and "r04" lacks
    // the space that the stored id begins with.
    EXPECT_EQ(assets->Find("R01"), nullptr);
    EXPECT_EQ(assets->Find("r04"), nullptr);
}

TEST_F(WeaponCatalog, TemplatePathsFollowTheType) {
    assets->Parse(kFixture);
    struct Case {
        const char* id;
        const char* path;
    };
    for (const Case c : {Case{"r02", "Weapons/Rifles/r02"}, Case{"x01", "Weapons/Specials/x01"},
                         Case{"s01", "Weapons/Scopes/s01"}, Case{"loose", ""}}) {
        SCOPED_TRACE(c.id);
        // The folder comes from the type, not the category: x01 has the category Shotgun but sits
        // under Specials. An entry without a type, like a null item, has an empty path.
        EXPECT_EQ(CAssets::GetPath(assets->Find(c.id)), c.path);
    }
    EXPECT_EQ(CAssets::GetPath(nullptr), "");
    EXPECT_EQ(assets->Find("r02")->ToString(), "r02 (AssetItem)");
    EXPECT_EQ(AssetItem().ToString(), "AssetItem");
}

TEST_F(WeaponCatalog, TheCurrentChoicesComeFromTheStoredIdsOrTheFirstEntry) {
    assets->Parse(kFixture);
    struct Case {
        const char* name;
        const char* storedRifle;  // nullptr: never stored
        const char* rifle;
    };
    // A stored id is looked up in the whole catalog, not just among the rifles, which is why the
    // special x01 is accepted. An id that matches nothing, such as r99, gives way to the first
    // rifle.
    const Case cases[] = {{"never stored", nullptr, "r01"},
                          {"stored", "r03", "r03"},
                          {"a stale id falls back", "r99", "r01"},
                          {"any type stored under rifle is taken", "x01", "x01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Preferences::DeleteAll();
        if (c.storedRifle) engine::Preferences::SetString("rifle", c.storedRifle);
        // Each case needs a component of its own, because a catalog caches its choice after the
        // first request and would no longer look at the changed preference.
        CAssets* fresh = engine::GameObject::Create("Fresh")->AddComponent<CAssets>();
        fresh->Parse(kFixture);
        const CAssets::ItemPtr rifle = fresh->GetCurrentRifle();
        ASSERT_NE(rifle, nullptr);
        EXPECT_EQ(rifle->id, c.rifle);
        // The fallback is written back as well: after the stale r99, the preference holds r01.
        EXPECT_EQ(engine::Preferences::GetString("rifle"), c.rifle) << "the choice is stored";
        EXPECT_EQ(fresh->GetCurrentRifle(), rifle) << "and cached";
    }
    engine::Preferences::DeleteAll();
    // This catalog has not been asked for a choice before, so nothing is cached and the cleared
    // preferences lead to the first scope.
    EXPECT_EQ(assets->GetCurrentScope()->id, "s01");
    EXPECT_EQ(engine::Preferences::GetString("scope"), "s01");

    assets->SetRifle(assets->Find("r02"));
    // Setting null does not leave the catalog without a scope: the next request still answers s01,
    // the one scope in the fixture.
    assets->SetScope(nullptr);
    EXPECT_EQ(assets->GetCurrentRifle()->id, "r02");
    EXPECT_EQ(engine::Preferences::GetString("rifle"), "r02");
    EXPECT_EQ(assets->GetCurrentScope()->id, "s01");
}

TEST_F(WeaponCatalog, AnEmptyCatalogHasNoCurrentChoiceAndStoresNothing) {
    EXPECT_EQ(assets->Get(0, AssetType::RIFLE), nullptr);
    EXPECT_EQ(assets->GetCurrentRifle(), nullptr);
    EXPECT_EQ(assets->GetCurrentScope(), nullptr);
    // Asking for a choice that does not exist must not write a key. Otherwise a catalog that is
    // asked before its file arrives would replace the player's stored choice.
    EXPECT_FALSE(engine::Preferences::HasKey("rifle"));
    EXPECT_FALSE(engine::Preferences::HasKey("scope"));
}

TEST_F(WeaponCatalog, APurchaseStoresOneUnderItsKeyEachTime) {
    assets->Parse(kFixture);
    assets->Purchase(assets->Find("r02"));
    // The stored value is a flag and not a tally: two purchases of r02 leave 1, not 2. The null
    // purchase after them is accepted without effect on the keys checked here.
    assets->Purchase(assets->Find("r02"));
    assets->Purchase(nullptr);
    EXPECT_EQ(engine::Preferences::GetInt("Assets.Purchase.r02", 0), 1);
    EXPECT_FALSE(engine::Preferences::HasKey("Assets.Purchase.r01"));
    EXPECT_FALSE(engine::Preferences::HasKey("rifle")) << "buying does not choose";
}

TEST_F(WeaponCatalog, AnEntryIsUnlockedFromItsCombinedLevelNumber) {
    assets->Parse(kFixture);
    // The stage index is static and outlives the test, so it is saved here and put back at the
    // end. The checks in between are EXPECTs, which do not return early and so cannot skip the
    // restore.
    const std::int32_t saved = GameBehaviour::stageIndex;
    struct Case {
        int stageIndex;
        bool r02;  // unlocks at 5
    };
    // The index is zero-based while unlock numbers count from one. r02 unlocks at 5: index 3 is
    // level 4 and still locked, index 4 is level 5 and open. r01 has unlock 0 and is open at each
    // index tried.
    for (const Case c : {Case{0, false}, Case{3, false}, Case{4, true}, Case{20, true}}) {
        SCOPED_TRACE(c.stageIndex);
        GameBehaviour::stageIndex = c.stageIndex;
        EXPECT_EQ(assets->Find("r02")->IsUnlocked(), c.r02);
        EXPECT_TRUE(assets->Find("r01")->IsUnlocked());
    }
    GameBehaviour::stageIndex = saved;
}

TEST_F(WeaponCatalog, ADamagedDocumentIsLoggedAndKeepsWhatTheCatalogHad) {
    assets->Parse(kFixture);
    engine::Log::Capture log;
    // The r07 entry is complete, but the closing Assets tag is missing. The document is taken as a
    // whole or not at all, so r07 must not turn up in the list.
    assets->Parse("<Assets><asset type=\"Rifle\"><id>r07</id></asset>");
    assets->Parse("");
    EXPECT_EQ(assets->Count(AssetType::NOTHING), 8);
    EXPECT_EQ(assets->Find("r07"), nullptr);
    EXPECT_EQ(log.Count("malformed XML"), 1u);

    assets->Parse(kFixture);  // a second read appends again (deliberate)
    EXPECT_EQ(assets->Count(AssetType::RIFLE), 6);
}

class CatalogLoading : public testsupport::EngineTest {
protected:
    testsupport::TempDir root;
    // The root path is static state. It is changed back here so that later tests do not look for
    // their data in this test's temporary folder.
    void TearDown() override {
        engine::platform::Paths::SetRoot("");
        EngineTest::TearDown();
    }
    // Null text writes no file, which makes the load meet a missing one. The root has to be set
    // before Load, which asks for the file at once and gets its contents only in a later frame.
    CAssets* LoadFrom(const char* text) {
        if (text) root.Write("data/Assets.xml", text);
        engine::platform::Paths::SetRoot(root.Str());
        auto* assets = engine::GameObject::Create("Assets")->AddComponent<CAssets>();
        assets->Load();
        return assets;
    }
};

TEST_F(CatalogLoading, TheLoadGoesThroughTheEnginesRequestAndReadsTheShippedDataFolderInALaterFrame) {
    CAssets* assets = LoadFrom(kFixture);
    // Load returns before anything is parsed. Code that reads the catalog in the same frame sees
    // it empty.
    EXPECT_EQ(assets->Count(AssetType::NOTHING), 0);
    EXPECT_EQ(engine::platform::WebRequest::PendingCount(), 1u) << "the file is asked for as a request";
    Step(2);
    EXPECT_EQ(engine::platform::WebRequest::PendingCount(), 0u);
    EXPECT_EQ(assets->Count(AssetType::NOTHING), 8);
}

TEST_F(CatalogLoading, AMissingOrDamagedFileIsLoggedAndLeavesTheCatalogEmpty) {
    struct Case {
        const char* name;
        const char* text;
        const char* line;
    };
    // The missing case has to come first. The temporary folder lasts for the whole test, so a file
    // written by the damaged case would still be there for a later one.
    for (const Case c : {Case{"missing", nullptr, "ConnectionError: file not found"},
                         Case{"damaged", "<Assets><asset type=", "malformed XML"}}) {
        SCOPED_TRACE(c.name);
        // Opened before the load, so that lines logged by the request and by the parser are both
        // caught.
        engine::Log::Capture log;
        CAssets* assets = LoadFrom(c.text);
        Step(2);
        EXPECT_EQ(assets->Count(AssetType::NOTHING), 0);
        EXPECT_EQ(log.Count(c.line), 1u);
    }
}

class ShippedCatalog : public testsupport::EngineTest {};

// Runs on the real data, with no root set, so a mistake in the shipped file or a missing template
// fails here. The empty log also covers numbers that cannot be read.
TEST_F(ShippedCatalog, EveryShippedEntryIsWellFormedAndHasItsTemplate) {
    engine::Log::Capture log;
    auto* assets = engine::GameObject::Create("Assets")->AddComponent<CAssets>();
    assets->Load();
    Step(2);
    EXPECT_TRUE(log.Lines().empty());
    // Assertions, because the last two checks dereference the current rifle and scope, which are
    // null when the catalog is empty.
    ASSERT_GT(assets->Count(AssetType::RIFLE), 0);
    ASSERT_GT(assets->Count(AssetType::SCOPE), 0);
    for (const auto& item : assets->m_items) {
        SCOPED_TRACE(item->id);
        EXPECT_NE(item->nType, AssetType::NOTHING);
        EXPECT_NE(item->nCategory, AssetCategory::NOTHING);
        // Find returns one item per id. If two entries shared an id, at least one of them would
        // get the other back, and the pointer comparison would fail.
        EXPECT_EQ(assets->Find(item->id), item) << "ids are unique";
        EXPECT_NE(engine::Resources::Load<engine::GameObject>(CAssets::GetPath(item)), nullptr);
    }
    EXPECT_EQ(assets->GetCurrentRifle()->nUnlock, 0) << "the first rifle is free from the start";
    EXPECT_EQ(assets->GetCurrentScope()->Price(), 0);
}

} // namespace
