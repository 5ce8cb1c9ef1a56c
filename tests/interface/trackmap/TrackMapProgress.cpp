// The track map's fill shows the player's share of the way to the finish marker; markers sit along the bar at their
// host's share, kept within the bar; only opponents get registered markers.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "framework/graphic/FillAmountBehaviour.h"
#include "gameplay/hosts/HostBehaviour.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "gameplay/stage/FinishBehaviour.h"
#include "interface/InterfaceFixture.h"
#include "interface/trackmap/TrackMapBehaviour.h"
#include "interface/trackmap/TrackMapPlayerBehaviour.h"

namespace {

// Places hosts along the x axis and reads back where the bar draws them. The goal stands at x 100
// and the bar is 600 wide, so a host at x 50 has a share of 0.5 and its marker belongs at 300.
// SetUp runs no frame, so a test can still change the scene before the map first computes
// anything. After that, each check follows at least one stepped frame, apart from those on what
// creation alone does.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* g = engine::GameObject::Create(name, true);
    g->Transform()->SetParent(parent->Transform(), false);
    return g;
}

// The cast is unchecked, so it is valid only for interface objects, those created with true as the
// second argument. The hosts and the goal are made without it.
engine::ui::RectTransform* Rect(engine::GameObject* g) {
    return static_cast<engine::ui::RectTransform*>(g->Transform());
}

class TrackMapProgress : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        uitest::MakeApplication();
        finish = engine::GameObject::Create("Goal");
        finish->Transform()->SetPosition({100, 0, 0});
        finish->AddComponent<FinishBehaviour>();
        player = Host<PlayerBehaviour>("Player", 50.0f);

        bar = engine::GameObject::Create("TrackMap", true);
        Rect(bar)->SetSizeDelta({600, 40});
        engine::GameObject* fillObject = Child(bar, "Fill");
        fill = fillObject->AddComponent<engine::ui::Image>();
        fill->SetImageType(engine::ui::ImageType::Filled);
        fillObject->AddComponent<FillAmountBehaviour>();
        marker = Child(bar, "You")->AddComponent<TrackMapPlayerBehaviour>();
        // Both anchors sit on the bar's left edge, so the anchored x is the distance from the
        // start, from 0 to 600.
        Rect(marker->GameObject())->SetAnchorMin({0, 0.5f});
        Rect(marker->GameObject())->SetAnchorMax({0, 0.5f});
        // A height other than zero shows whether the marker's update touches more than x.
        Rect(marker->GameObject())->SetAnchoredPosition({0, 12});
        sample = Child(bar, "Opponent")->AddComponent<TrackMapHostBehaviour>();
        // Inactive until the template is assigned, so the map's start-up already finds m_sample
        // and can hide it.
        bar->SetActive(false);
        map = bar->AddComponent<TrackMapBehaviour>();
        map->m_sample = sample;
        bar->SetActive(true);
    }
    // The component type decides the role: a PlayerBehaviour drives the fill and the fixed marker,
    // a plain HostBehaviour is an opponent that has to be registered.
    template <class T>
    T* Host(const char* name, float x) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->Transform()->SetPosition({x, 0, 0});
        return g->AddComponent<T>();
    }
    static float X(TrackMapHostBehaviour* m) { return Rect(m->GameObject())->AnchoredPosition().x; }

    engine::GameObject* finish = nullptr;
    PlayerBehaviour* player = nullptr;
    engine::GameObject* bar = nullptr;
    engine::ui::Image* fill = nullptr;
    TrackMapPlayerBehaviour* marker = nullptr;
    TrackMapHostBehaviour* sample = nullptr;
    TrackMapBehaviour* map = nullptr;
};

TEST_F(TrackMapProgress, HalfwayFillsHalfAndPlacesThePlayerMidBar) {
    EXPECT_EQ(TrackMapBehaviour::Get(), map);
    EXPECT_FALSE(sample->GameObject()->ActiveSelf()) << "the marker template hides";
    Step(2);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(marker->fWidth, 600.0f);
    EXPECT_FLOAT_EQ(X(marker), 300.0f);
    EXPECT_FLOAT_EQ(Rect(marker->GameObject())->AnchoredPosition().y, 12.0f) << "y stays";
    EXPECT_EQ(marker->GetHost(), player) << "whatever it was given";
}

TEST_F(TrackMapProgress, OpponentMarkersStayOnTheBar) {
    // Shares beyond both ends: -5 of 100 gives -0.05, held at 0, and 150 of 100 gives 1.5, held at
    // 1, which is 600 on the bar.
    HostBehaviour* behind = Host<HostBehaviour>("Behind", -5.0f);
    HostBehaviour* beyond = Host<HostBehaviour>("Beyond", 150.0f);
    Step();
    map->Register(behind);
    map->Register(beyond);
    // The player and a null host are turned away, so four calls leave two markers, in the order of
    // registration.
    map->Register(player);
    map->Register(nullptr);
    ASSERT_EQ(map->m_markers.size(), 2u);
    Step(2);
    EXPECT_FLOAT_EQ(X(map->m_markers[0].Get()), 0.0f);
    EXPECT_FLOAT_EQ(X(map->m_markers[1].Get()), 600.0f);

    map->Clear();
    Step();
    EXPECT_TRUE(map->m_markers.empty());
    EXPECT_EQ(bar->Transform()->ChildCount(), 3) << "fill, player marker and template";
}

TEST_F(TrackMapProgress, WithoutAFinishMarkerEverythingSitsAtTheStart) {
    // Removed before the first frame, so the zeros below are computed without a goal and are not
    // left over from a halfway state.
    engine::Destroy(finish);
    Step(2);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(X(marker), 0.0f);
}

TEST_F(TrackMapProgress, AMarkerWithoutAHostStaysPut) {
    // Lets the map reach 0.5 and 300 first; without these frames there would be no earlier state
    // to keep.
    Step(2);
    engine::Destroy(player->GameObject());
    Step(2);
    EXPECT_FLOAT_EQ(X(marker), 300.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f) << "the fill is not touched without a player";
}

} // namespace
