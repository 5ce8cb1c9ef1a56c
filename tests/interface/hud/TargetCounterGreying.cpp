// The target counter made from its template: one icon per target made on demand from the hidden template icon,
// greyed from the live count on and never un-greyed; `Reset` removes the icons. The template shows the count by its
// icons alone (a stage without targets shows nothing); a label given to the counter reads "X" and the live count.

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/MeshText.h"
#include "framework/util/Utility.h"
#include "gameplay/characters/TargetBehaviour.h"
#include "interface/InterfaceFixture.h"
#include "interface/hud/TargetCounterBehaviour.h"
#include "interface/hud/TargetCounterItemBehaviour.h"

namespace {

// Drives the counter by hand: targets are created or killed, `Refresh` is called, and the label
// and the icons' grey flags are compared at once, without waiting for a frame. An icon's index
// decides its state: those at or past the live count turn grey, so with three icons and one live
// target the flags read false, true, true. The icon list grows only when the live count exceeds
// the icons made so far. Only destruction needs a step before it can be checked.
constexpr float kGrey = 149.0f / 255.0f;

class TargetCounterGreying : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        CanvasBehaviour* canvas = uitest::MakeInterfaceCanvas();
        // The targets come before the counter, so its first refresh already finds three.
        for (int i = 0; i < 3; ++i) targets.push_back(NewTarget());
        // Made under a hidden holder, so that its creation waits until the label is on it.
        engine::GameObject* holder = engine::GameObject::Create("Holder", true);
        holder->Transform()->SetParent(canvas->Transform(), false);
        holder->SetActive(false);
        engine::Transform* copy = Utility::Instantiate(holder->Transform(), "UI/TargetCounter");
        if (!copy) return;
        // Counted before the next line adds a label, so that the number tells about the template
        // alone.
        templateLabels = copy->GameObject()->GetComponentsInChildren<engine::ui::MeshText>(true).size();
        label = copy->GameObject()->AddComponent<engine::ui::MeshText>();
        // Showing the holder lets the counter come to life with its label in place; the first
        // refresh happens here, not in a later frame.
        holder->SetActive(true);
        counter = copy->GameObject()->GetComponent<TargetCounterBehaviour>();
    }
    static TargetBehaviour* NewTarget() {
        return engine::GameObject::Create("Target")->AddComponent<TargetBehaviour>();
    }
    std::string Text() const { return label->Content(); }
    // The comparison is exact, so the counter must write the very quotient in `kGrey`. Grey also
    // requires the icon's `m_terminated` object to be active; a tint alone does not count.
    static bool IsGrey(const TargetCounterItemBehaviour* item) {
        const engine::Color c = item->m_image->Color();
        return c.r == kGrey && c.g == kGrey && c.b == kGrey && item->m_terminated && item->m_terminated->ActiveSelf();
    }
    std::vector<bool> Greys() const {
        std::vector<bool> out;
        for (const auto& item : counter->Items()) out.push_back(IsGrey(item.Get()));
        return out;
    }

    std::vector<TargetBehaviour*> targets;
    TargetCounterBehaviour* counter = nullptr;
    engine::ui::MeshText* label = nullptr;
    std::size_t templateLabels = 0;
};

TEST_F(TargetCounterGreying, TheTemplateMakesALiveCounterWithAHiddenIconTemplate) {
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(TargetCounterBehaviour::Get(), counter);
    // The `true` includes inactive objects; without it the hidden template icon would be missed
    // and three found instead of four.
    const auto icons = counter->GameObject()->GetComponentsInChildren<TargetCounterItemBehaviour>(true);
    ASSERT_EQ(icons.size(), 4u) << "the template icon and one copy per live target";
    EXPECT_FALSE(icons[0]->GameObject()->ActiveSelf());
    EXPECT_EQ(templateLabels, 0u) << "the icons alone show the count: no \"X0\" where there are no targets";
    EXPECT_EQ(Text(), "X3") << "the counter refreshes itself when it is shown";
}

// Targets fall in list order while icons grey from the end: after k + 1 deaths, 2 - k targets live
// and the icons from index 2 - k on are grey. The icons stand for a number, not for particular
// targets.
TEST_F(TargetCounterGreying, EachFallenTargetGreysTheIconAtTheEnd) {
    ASSERT_NE(counter, nullptr);
    struct After {
        const char* text;
        std::vector<bool> greys;
    };
    const std::vector<After> steps = {
        {"X2", {false, false, true}},
        {"X1", {false, true, true}},
        {"X0", {true, true, true}},
    };
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(std::to_string(k + 1) + " fallen");
        targets[k]->Death();
        counter->Refresh();
        EXPECT_EQ(Text(), steps[k].text);
        EXPECT_EQ(Greys(), steps[k].greys);
        for (const auto& item : counter->Items())
            EXPECT_EQ(item->m_image->Color().a, 1.0f) << "grey keeps the alpha";
    }
}

TEST_F(TargetCounterGreying, ANewTargetAddsAnIconOnlyPastTheIconsAlreadyMade) {
    ASSERT_NE(counter, nullptr);
    targets[0]->Death();
    targets[1]->Death();
    counter->Refresh();
    ASSERT_EQ(Greys(), (std::vector<bool>{false, true, true}));

    // The live count rises from one to two, yet three icons exist, so none is made and the grey
    // one at index 1 stays grey.
    NewTarget();
    counter->Refresh();
    EXPECT_EQ(Text(), "X2");
    EXPECT_EQ(Greys(), (std::vector<bool>{false, true, true})) << "deliberate: a greyed icon is never un-greyed";

    // Four live targets now exceed the three icons, so a fourth is made; it lies below the live
    // count and starts without grey.
    NewTarget();
    NewTarget();
    counter->Refresh();
    EXPECT_EQ(Text(), "X4");
    EXPECT_EQ(Greys(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(TargetCounterGreying, ResetRemovesEveryIconButTheTemplate) {
    ASSERT_NE(counter, nullptr);
    // A copy of the references, because `Reset` empties the counter's own list at once while the
    // icon objects go only with the next step.
    const std::vector<engine::Ref<TargetCounterItemBehaviour>> made = counter->Items();
    counter->Reset();
    EXPECT_TRUE(counter->Items().empty());
    Step();
    for (const auto& item : made) EXPECT_FALSE(item);
    EXPECT_EQ(counter->GameObject()->GetComponentsInChildren<TargetCounterItemBehaviour>(true).size(), 1u);

    // The three targets still live, so a refresh after `Reset` builds three fresh icons from the
    // surviving template.
    counter->Refresh();
    EXPECT_EQ(counter->Items().size(), 3u);
    EXPECT_EQ(Greys(), (std::vector<bool>{false, false, false}));
}

// A bare counter has neither label nor template icon, so refreshing it must make nothing and not
// fail. Creating it replaces the fixture's counter as the live one, and destroying it leaves none:
// `Get` does not fall back to the earlier counter.
TEST_F(TargetCounterGreying, WithoutTextOrTemplateTheCounterSkipsThatPart) {
    auto* bare = engine::GameObject::Create("Bare", true)->AddComponent<TargetCounterBehaviour>();
    bare->Refresh();
    EXPECT_TRUE(bare->Items().empty());
    EXPECT_EQ(TargetCounterBehaviour::Get(), bare) << "the last created counter is the live one";
    engine::Destroy(bare->GameObject());
    Step();
    EXPECT_EQ(TargetCounterBehaviour::Get(), nullptr);
}

} // namespace
