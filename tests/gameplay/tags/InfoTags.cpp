// Info tags over characters: the life bar found or made on a filled image, its show time, the tag that detaches and
// follows its figure, and the player's tag reading "YOU".

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/camera/TrackingBehaviour.h"
#include "framework/graphic/FillAmountBehaviour.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/hosts/PlayerBehaviour.h"
#include "gameplay/tags/CharacterInfoBehaviour.h"
#include "gameplay/tags/PlayerInfoBehaviour.h"

namespace {

using namespace gptest;

// Each test builds a figure with a tag below it, steps some frames and checks what the tag
// component did with its bar, parent, position or text. Where the figure is a character, it is
// kept inactive until tag, images and components are in place, and activating it starts them
// together. `MakeTag` also records the filled images it makes in `images`, so that a test can name
// the expected bar by its index.
class InfoTags : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        MakeRoot();
    }
    /// A tag at (0, 2, 0) under a character, inactive until `Wake`, with filled images as `fills` says (true:
    /// enabled), the first ones under an inactive child.
    engine::GameObject* MakeTag(engine::GameObject* figure, const std::vector<bool>& fills) {
        engine::GameObject* tag = Child(figure, "Tag", true);
        tag->Transform()->SetLocalPosition({0, 2, 0});
        engine::GameObject* hidden = Child(tag, "Hidden", true);
        hidden->SetActive(false);
        for (std::size_t i = 0; i < fills.size(); ++i) {
            // Only the first image goes under the inactive child. For {false, true}, Fill0 sits
            // under "Hidden" and Fill1 directly under the tag.
            engine::GameObject* holder = Child(i == 0 ? hidden : tag, ("Fill" + std::to_string(i)).c_str(), true);
            auto* image = holder->AddComponent<engine::ui::Image>();
            image->SetImageType(engine::ui::ImageType::Filled);
            image->SetEnabled(fills[i]);
            // The order of `images` matches `fills`. The list is only appended to here, so a test
            // that calls this more than once has to clear it in between.
            images.push_back(image);
        }
        return tag;
    }
    std::vector<engine::ui::Image*> images;
};

TEST_F(InfoTags, TheBarGoesOnTheFirstEnabledFilledImageElseOnTheFirstDisabledOne) {
    // `chosen` is an index into `images`, with -1 for a tag that gets no bar.
    const struct { std::vector<bool> fills; int chosen; } cases[] = {
        {{false}, 0},               // the only filled image is disabled (and under an inactive object)
        {{false, true}, 1},         // an enabled one wins over an earlier disabled one
        {{false, false}, 0},        // no enabled one: the first disabled one
        {{}, -1},                   // none at all: no bar
    };
    for (const auto& c : cases) {
        // Without this the second case would find the first case's image at index 0, and its
        // `chosen` of 1 would point at the disabled Fill0 instead of Fill1.
        images.clear();
        engine::GameObject* figure = engine::GameObject::Create("Figure");
        figure->SetActive(false);
        figure->AddComponent<CharacterBehaviour>();
        auto* tag = MakeTag(figure, c.fills)->AddComponent<CharacterInfoBehaviour>();
        figure->SetActive(true);
        Step();
        FillAmountBehaviour* bar = tag->FillAmount();
        if (c.chosen < 0) {
            // With no filled image the tag has no bar object, and `LifeActive` has to cope with
            // the null bar. Reaching `continue` is the whole check.
            EXPECT_EQ(bar, nullptr);
            tag->LifeActive(1.0f);  // skips every bar step
            continue;
        }
        ASSERT_NE(bar, nullptr) << c.chosen;
        EXPECT_EQ(bar->GameObject(), images[static_cast<std::size_t>(c.chosen)]->GameObject());
        EXPECT_EQ(bar->GetImage(), images[static_cast<std::size_t>(c.chosen)]);
        // The value set on the tag has to arrive at the chosen image, which shows that the bar
        // drives that image and does not just sit beside it.
        tag->Set(0.25f);
        EXPECT_FLOAT_EQ(images[static_cast<std::size_t>(c.chosen)]->FillAmount(), 0.25f);
    }
}

TEST_F(InfoTags, TheBarHidesWhenItsShowTimeRunsOutButNeverWithATimeOfZero) {
    engine::GameObject* figure = engine::GameObject::Create("Figure");
    figure->SetActive(false);
    figure->AddComponent<CharacterBehaviour>();
    auto* tag = MakeTag(figure, {true, true})->AddComponent<CharacterInfoBehaviour>();
    figure->SetActive(true);
    Step();
    engine::GameObject* bar = tag->FillAmount()->GameObject();
    // A time of 0 means no limit, not an immediate end: the bar is still shown after 60 frames,
    // one second.
    tag->LifeActive(0.0f);
    Step(60);
    EXPECT_TRUE(bar->ActiveSelf()) << "a time of 0 never counts down";
    tag->ON(0.5f, 0.5f);
    EXPECT_TRUE(bar->ActiveSelf());
    // 20 frames are about 0.33 s, inside the 0.5 s. The next 20 bring the total to about 0.67 s,
    // past it, so the bar has to go in between.
    Step(20);
    EXPECT_TRUE(bar->ActiveSelf());
    Step(20);
    EXPECT_FALSE(bar->ActiveSelf());
}

TEST_F(InfoTags, TheTagDetachesAndFollowsItsFigureAtItsOffset) {
    engine::GameObject* figure = engine::GameObject::Create("Figure");
    figure->SetActive(false);
    figure->Transform()->SetPosition({1, 0, 0});
    figure->AddComponent<CharacterBehaviour>();
    auto* tag = MakeTag(figure, {})->AddComponent<CharacterInfoBehaviour>();
    figure->SetActive(true);
    Step();
    // The first frame after activation already takes the tag out of the figure's hierarchy, so
    // from here on its position comes from following and not from the parent transform.
    EXPECT_EQ(tag->Transform()->Parent(), nullptr);
    figure->Transform()->SetPosition({4, 0, 3});
    // If the offset (0, 2, 0) turned with the figure, 90 degrees about the forward axis would
    // swing it to (-2, 0, 0) and put the tag at (2, 0, 3). The expected (4, 2, 3) is the plain sum
    // of figure position and offset.
    figure->Transform()->SetRotation(engine::Quaternion::AngleAxis(90, engine::Vector3::Forward()));
    Step();
    const engine::Vector3 at = tag->Transform()->Position();
    EXPECT_NEAR(at.x, 4.0f, 1e-4f);
    EXPECT_NEAR(at.y, 2.0f, 1e-4f) << "it does not turn with the figure";
    EXPECT_NEAR(at.z, 3.0f, 1e-4f);
}

TEST_F(InfoTags, AFigurelessTagStaysWhereItIs) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    // The holder has no character component, so the tag has nothing to follow and must keep its
    // parent instead of detaching.
    auto* tag = MakeTag(holder, {})->AddComponent<CharacterInfoBehaviour>();
    Step(2);
    EXPECT_EQ(tag->Transform()->Parent(), holder->Transform());
}

TEST_F(InfoTags, ThePlayersTagReadsYouAndStaysShown) {
    engine::GameObject* figure = engine::GameObject::Create("Player");
    figure->SetActive(false);
    figure->AddComponent<PlayerBehaviour>();
    engine::GameObject* tagObject = Child(figure, "Tag", true);
    tagObject->Transform()->SetLocalPosition({0, 2, 0});
    auto* text = Child(tagObject, "Name", true)->AddComponent<engine::ui::Text>();
    auto* flag = Child(tagObject, "Flag", true)->AddComponent<engine::ui::Image>();
    auto* tag = tagObject->AddComponent<PlayerInfoBehaviour>();
    tag->m_flag = flag;
    figure->SetActive(true);
    Step();
    // The test never hands the text to the tag, so the tag has to reach the one on its "Name"
    // child by itself.
    EXPECT_EQ(text->Content(), "YOU");
    EXPECT_EQ(tag->Name(), "YOU");
    EXPECT_EQ(tagObject->Transform()->Parent(), nullptr);
    tag->Active();
    EXPECT_FLOAT_EQ(tag->fShowTime, 3.0f);
    // 240 frames are 4 s, longer than the show time of 3 s that `Active` set, so a tag that obeyed
    // its show time would be hidden by now.
    Step(240);
    EXPECT_TRUE(tagObject->ActiveSelf()) << "a host tag stays shown (deliberate)";
}

} // namespace
