// The fill bar drives the first filled image among the active images of its object and children, and the first
// text label there; it finds them even when asked before its own creation step has run.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/canvas/TextBehaviour.h"
#include "framework/graphic/FillAmountBehaviour.h"
#include "framework/graphic/GraphicFixture.h"
#include "support/EngineTest.h"

namespace {

class FillBar : public testsupport::EngineTest {};

TEST_F(FillBar, ItDrivesTheFirstFilledImageAndMovesToAValue) {
    engine::GameObject* bar = engine::GameObject::Create("Bar", true);
    // The order of creation matters: an unfilled image and an inactive filled one come before the
    // right one, so a search that checked only one of the two conditions would pick wrongly.
    graphictest::MakeImage("Frame", 1.0f, bar);  // a simple image first: not the bar
    engine::ui::Image* inactive = graphictest::MakeImage("Old", 1.0f, bar);
    inactive->SetImageType(engine::ui::ImageType::Filled);
    inactive->GameObject()->SetActive(false);
    engine::ui::Image* fill = graphictest::MakeImage("Fill", 1.0f, bar);
    fill->SetImageType(engine::ui::ImageType::Filled);
    auto* behaviour = bar->AddComponent<FillAmountBehaviour>();
    ASSERT_EQ(behaviour->GetImage(), fill);

    struct Case {
        float value, amount;
    };
    // Values are limited to the range 0 to 1: 1.5 fills the bar and -0.5 empties it.
    for (const Case c : {Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{1.5f, 1.0f}, Case{-0.5f, 0.0f}}) {
        SCOPED_TRACE(c.value);
        behaviour->Set(c.value);
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.amount);
    }
    // Starts from 0.6 so that the 0 afterwards can only come from Reset.
    behaviour->Set(0.6f);
    behaviour->Reset(0.9f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f) << "the argument of Reset is not used";
}

TEST_F(FillBar, ItFindsItsImageWhenAskedBeforeItsCreationStep) {
    engine::GameObject* bar = engine::GameObject::Create("Bar", true);
    // Keeps the creation step from running, so Set has to look up the image by itself.
    bar->SetActive(false);
    engine::ui::Image* fill = bar->AddComponent<engine::ui::Image>();
    fill->SetImageType(engine::ui::ImageType::Filled);
    auto* behaviour = bar->AddComponent<FillAmountBehaviour>();
    ASSERT_FALSE(behaviour->Life().awoken);
    behaviour->Set(0.4f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);
}

TEST_F(FillBar, TheLabelBesideTheBarShowsItsText) {
    engine::GameObject* bar = engine::GameObject::Create("Bar", true);
    engine::GameObject* label = engine::GameObject::Create("Label", true);
    // The label must be below the bar before it is looked for, since the search covers only the
    // bar's object and its children.
    label->Transform()->SetParent(bar->Transform(), false);
    auto* text = label->AddComponent<engine::ui::Text>();
    auto* setter = label->AddComponent<TextBehaviour>();
    auto* behaviour = bar->AddComponent<FillAmountBehaviour>();
    EXPECT_EQ(behaviour->Value(), setter);
    // The argument's type picks the target: text goes through the TextBehaviour to the label, a
    // float to the image.
    behaviour->Set(std::string_view("12 / 20"));
    EXPECT_EQ(text->Content(), "12 / 20");
}

TEST_F(FillBar, WithoutAFilledImageOrLabelItLogsOnceAndDoesNothing) {
    // Begins before the component exists, so messages from its creation step would count as well.
    engine::Log::Capture log;
    engine::GameObject* bar = engine::GameObject::Create("Bar", true);
    engine::ui::Image* plain = graphictest::MakeImage("Plain", 1.0f, bar);
    auto* behaviour = bar->AddComponent<FillAmountBehaviour>();
    EXPECT_EQ(behaviour->GetImage(), nullptr);
    EXPECT_EQ(behaviour->Value(), nullptr);
    // The image is missed by several calls and the label by two, yet each may be reported only
    // once; the plain image keeps its fill of 1.
    behaviour->Set(0.3f);
    behaviour->Set(0.5f);
    behaviour->Set(std::string_view("x"));
    behaviour->Reset(0);
    EXPECT_FLOAT_EQ(plain->FillAmount(), 1.0f);
    EXPECT_EQ(log.Count("no filled image"), 1u);
    EXPECT_EQ(log.Count("no text label"), 1u);
}

TEST_F(FillBar, ActivationActsOnTheOwnObject) {
    engine::GameObject* bar = engine::GameObject::Create("Bar", true);
    auto* behaviour = bar->AddComponent<FillAmountBehaviour>();
    behaviour->Inactive();
    EXPECT_FALSE(bar->ActiveSelf());
    // Called on an object that is inactive by now, which must not keep it from switching itself on
    // again.
    behaviour->Active();
    EXPECT_TRUE(bar->ActiveSelf());
}

} // namespace
