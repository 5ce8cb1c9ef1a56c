// The in-play ranking rebuilds one row per host from the registry, orders the rows by score (equal scores keep their
// order), shows the first three and the player's row in a fourth place, glides rows to their places, labels them with
// the score or the rank, and fills flag, name and highlight only for hosts with a name tag.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/MeshText.h"
#include "gameplay/hosts/HostBehaviour.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "gameplay/tags/HostInfoBehaviour.h"
#include "gameplay/tags/PlayerInfoBehaviour.h"
#include "interface/InterfaceFixture.h"
#include "interface/ranking/PlayRankingBehaviour.h"
#include "interface/ranking/PlayRankingItemBehaviour.h"

namespace {

// Builds a ranking and its hosts by hand, then checks the order, places, visibility and labels of
// the rows. The hosts must be registered before Reset, which turns the registry into rows; after
// that a test changes a host's life and passes that host to ON to have its row moved. The
// fixture's helpers read the ranking's current rows, so they give answers only after a Reset.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* g = engine::GameObject::Create(name, true);
    g->Transform()->SetParent(parent->Transform(), false);
    return g;
}

class PlayRankingOrder : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
        list = engine::GameObject::Create("Ranking", true);
        engine::GameObject* row = Child(list, "Row");
        auto* item = row->AddComponent<PlayRankingItemBehaviour>();
        item->m_flag = Child(row, "Flag")->AddComponent<engine::ui::Image>();
        item->m_name = Child(row, "Name")->AddComponent<engine::ui::MeshText>();
        item->m_score = Child(row, "Score")->AddComponent<engine::ui::MeshText>();
        item->m_outline = Child(row, "Outline");
        item->m_outline->SetActive(false);
        // The ranking is added last because it is not handed the row: it picks its template from
        // what the list already holds, and the first test finds that template hidden without a
        // single step in between.
        ranking = list->AddComponent<PlayRankingBehaviour>();
    }
    template <class Host, class Tag>
    Host* MakeHost(const char* name, bool tagged = true) {
        engine::GameObject* root = engine::GameObject::Create(name);
        // The tag goes on before the host component, so it is already among the children when the
        // host is added.
        if (tagged) Child(root, "Tag")->AddComponent<Tag>();
        return root->AddComponent<Host>();
    }
    // A, P (the player), B and C in registry order.
    void MakeField(bool tagged = true) {
        a = MakeHost<HostBehaviour, HostInfoBehaviour>("A", tagged);
        p = MakeHost<PlayerBehaviour, PlayerInfoBehaviour>("P", tagged);
        b = MakeHost<HostBehaviour, HostInfoBehaviour>("B", tagged);
        c = MakeHost<HostBehaviour, HostInfoBehaviour>("C", tagged);
        Step();
        // A failed ASSERT leaves only MakeField, not the test that called it, so the test would
        // run on with a wrong field.
        ASSERT_EQ(HostBehaviour::GetHosts().size(), 4u);
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (const auto& row : ranking->m_items) out.push_back(row->Host()->GameObject()->Name());
        return out;
    }
    // Gives null for a host without a row. At and Shown use the result directly, so call them only
    // for hosts that were in the registry at the last Reset.
    PlayRankingItemBehaviour* RowOf(const HostBehaviour* host) const {
        for (const auto& row : ranking->m_items)
            if (row->Host() == host) return row.Get();
        return nullptr;
    }
    engine::Vector2 At(const HostBehaviour* host) const { return RowOf(host)->Transform()->AnchoredPosition(); }
    bool Shown(const HostBehaviour* host) const { return RowOf(host)->GameObject()->ActiveSelf(); }

    engine::GameObject* list = nullptr;
    PlayRankingBehaviour* ranking = nullptr;
    HostBehaviour *a = nullptr, *b = nullptr, *c = nullptr;
    PlayerBehaviour* p = nullptr;
};

TEST_F(PlayRankingOrder, ResetOrdersTheLivingPlayerFirstAndShowsThree) {
    EXPECT_EQ(PlayRankingBehaviour::Get(), ranking);
    EXPECT_FALSE(ranking->m_template->GameObject()->ActiveSelf()) << "the template hides";
    MakeField();
    ranking->Reset();
    // P registered second but scores 2 while alive against 1 for a living host, so it moves to the
    // front; A, B and C tie and keep their registry order.
    EXPECT_EQ(Order(), (std::vector<std::string>{"P", "A", "B", "C"}));
    // Half a second lets the glide finish. Each place lies (32, -125) from the one before, so the
    // third is at 2 * (32, -125) = (64, -250).
    Step(30);
    EXPECT_EQ(At(p), engine::Vector2(0, 0));
    EXPECT_EQ(At(a), engine::Vector2(32, -125));
    EXPECT_EQ(At(b), engine::Vector2(64, -250));
    EXPECT_FALSE(Shown(c));
    EXPECT_EQ(ranking->GetRank(p), 1);
    EXPECT_EQ(ranking->GetRank(c), 4);
    // Ranks count from 1, which leaves 0 to mean that the host has no row.
    EXPECT_EQ(ranking->GetRank(nullptr), 0);
    EXPECT_EQ(RowOf(p)->m_score->Content(), "2");
    EXPECT_EQ(RowOf(a)->m_score->Content(), "1");
    EXPECT_TRUE(RowOf(p)->IsOutline());
    EXPECT_FALSE(RowOf(a)->IsOutline());
    EXPECT_EQ(RowOf(p)->m_name->Content(), "YOU");

    ranking->Reset();
    EXPECT_EQ(ranking->m_items.size(), 4u) << "a rebuild replaces the rows";
    // The row list is right at once, but the children are counted a frame later, which gives the
    // replaced rows time to go.
    Step();
    EXPECT_EQ(list->Transform()->ChildCount(), 5) << "the template and four rows";
}

TEST_F(PlayRankingOrder, DeadHostsSinkAndThePlayersRowStaysInSight) {
    MakeField();
    ranking->Reset();
    Step(30);
    a->nLife = 0;  // its score drops to 0, as at its death
    ranking->ON(a);
    // The scores are now P 2, B 1, C 1 and A 0, so one call takes A down past both B and C.
    EXPECT_EQ(Order(), (std::vector<std::string>{"P", "B", "C", "A"}));
    Step(10);
    // C glides from the fourth place at x = 96 to the third at x = 64, so after 10 steps its x
    // must still lie above 64.
    EXPECT_GT(At(c).x, 64.0f) << "still gliding up";
    Step(20);
    EXPECT_EQ(At(b), engine::Vector2(32, -125));
    EXPECT_EQ(At(c), engine::Vector2(64, -250));
    EXPECT_FALSE(Shown(a));

    p->nLife = 0;
    ranking->ON(p);
    // P's 0 falls below the 1 of B and C but only equals A's 0, so P stops in front of A.
    EXPECT_EQ(Order(), (std::vector<std::string>{"B", "C", "P", "A"}))
        << "equal scores are never swapped directly";
    // A null host must disturb nothing: the order checked below is the one B's fall alone
    // produces.
    ranking->ON(nullptr);
    b->nLife = 0;
    ranking->ON(b);
    Step(30);
    EXPECT_EQ(Order(), (std::vector<std::string>{"C", "B", "P", "A"})) << "B stays ahead of the player's equal 0";
    EXPECT_TRUE(Shown(b));
    // The player is third here, within the places that are shown anyway, so no fourth row appears
    // and A stays hidden.
    EXPECT_TRUE(Shown(p));
    EXPECT_FALSE(Shown(a));
}

TEST_F(PlayRankingOrder, ThePlayersRowTakesTheFourthPlaceWhenLower) {
    MakeField();
    // The life is set before Reset, so the rebuild itself must sort the player from second in the
    // registry to last.
    p->nLife = 0;
    ranking->Reset();
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B", "C", "P"}));
    Step(30);
    EXPECT_TRUE(Shown(p));
    // The fourth place is 3 * (32, -125) = (96, -375), seen only because the row is the player's;
    // C was hidden there in the first test.
    EXPECT_EQ(At(p), engine::Vector2(96, -375));
    EXPECT_EQ(RowOf(p)->m_score->Content(), "0");
}

TEST_F(PlayRankingOrder, RanksReplaceScoresWhenTheListShowsThem) {
    ranking->use_rank = true;
    MakeField();
    ranking->Reset();
    std::vector<std::string> labels;
    // Read with no step after Reset, so the rebuild must write the labels itself and not leave
    // them to a later frame.
    for (const auto& row : ranking->m_items) labels.push_back(row->m_score->Content());
    EXPECT_EQ(labels, (std::vector<std::string>{"#1", "#2", "#3", "#4"}));
}

TEST_F(PlayRankingOrder, HostsWithoutANameTagGetBareRows) {
    MakeField(false);
    ranking->Reset();
    EXPECT_EQ(RowOf(p)->m_name->Content(), "");
    EXPECT_FALSE(RowOf(p)->IsOutline()) << "no highlight without the player's tag";
    // The score comes from the host and not from its tag, so a bare row still shows it.
    EXPECT_EQ(RowOf(p)->m_score->Content(), "2");
}

TEST_F(PlayRankingOrder, WithoutATemplateNoRowIsMade) {
    engine::GameObject* empty = engine::GameObject::Create("Empty", true);
    auto* bare = empty->AddComponent<PlayRankingBehaviour>();
    // Four hosts are registered, so the empty row list can only come from the missing template.
    MakeField();
    bare->Reset();
    EXPECT_TRUE(bare->m_items.empty());
    EXPECT_EQ(PlayRankingBehaviour::Get(), bare);
}

} // namespace
