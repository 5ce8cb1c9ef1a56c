// Our content wires the studio screens completely: the common canvas of the start-up scene with its dialogs, and
// the social and settings templates of the main interface.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "studio/screens/CautionScreen.h"
#include "studio/screens/CommonUI.h"
#include "studio/screens/LogoScreen.h"
#include "studio/screens/RateAppBox.h"
#include "studio/screens/RateAppScreen.h"
#include "studio/screens/RateStar.h"
#include "studio/screens/SettingsScreen.h"
#include "studio/screens/SocialScreen.h"
#include "support/EngineTest.h"

namespace {

using namespace Ardentix::Standard;

// Loads the real content by name and checks that the references the studio screens depend on are
// set, so a broken link shows up here and not when a screen is opened. One test builds the
// start-up scene and walks from its first root to the common canvas, its dialogs and the rating
// screen. The other reads the social and settings templates without showing them. Pointers that
// are followed further are checked with ASSERT, plain presence with EXPECT, so one run can list
// several missing links.
class StudioScreenContent : public testsupport::EngineTest {};

void ExpectCompleteDialog(const CautionScreen* dialog, const char* name) {
    // Adds the dialog's name to each failure message, since the same checks run for three dialogs.
    SCOPED_TRACE(name);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GameObject()->Name(), name);
    EXPECT_FALSE(dialog->GameObject()->ActiveSelf()) << "dialogs start hidden";
    EXPECT_TRUE(dialog->head);
    EXPECT_TRUE(dialog->body);
    EXPECT_TRUE(dialog->okButton);
    EXPECT_TRUE(dialog->noButton);
}

TEST_F(StudioScreenContent, TheCommonCanvasHoldsEveryDialogItNeeds) {
    // Holds the scene's root objects for the whole test; the raw pointers below point into that
    // tree.
    std::vector<std::shared_ptr<engine::GameObject>> roots;
    std::string error;
    ASSERT_TRUE(engine::Content::BuildScene("Startup", roots, error)) << error;
    ASSERT_FALSE(roots.empty());
    // Looked up from the first root only, so the canvas has to stay under that one.
    engine::Transform* canvas = roots.front()->Transform()->Find("CommonUI");
    ASSERT_NE(canvas, nullptr);
    const CommonUI* common = canvas->GameObject()->GetComponent<CommonUI>();
    ASSERT_NE(common, nullptr);
    EXPECT_FALSE(common->useCameraSpace);
    EXPECT_TRUE(common->canvasPosReference);
    ASSERT_TRUE(common->blind);
    EXPECT_FALSE(common->blind->ActiveSelf());
    ASSERT_TRUE(common->logoScreen);
    // Unlike the blind and the dialogs, the logo has to be active from the start.
    EXPECT_TRUE(common->logoScreen->GameObject()->ActiveSelf());

    ExpectCompleteDialog(common->cautionScreen.Get(), "Caution");
    ExpectCompleteDialog(common->internetCautionScreen.Get(), "InternetCaution");
    ExpectCompleteDialog(common->exitScreen.Get(), "Exit");
    // The button is still wired, as the complete dialog check demands, but hidden, so this dialog
    // offers only its OK button.
    EXPECT_FALSE(common->internetCautionScreen->noButton->GameObject()->ActiveSelf());

    const RateAppScreen* rate = common->rateAppScreen.Get();
    ASSERT_NE(rate, nullptr);
    EXPECT_FALSE(rate->GameObject()->ActiveSelf());
    EXPECT_TRUE(rate->sendEmailBox);
    EXPECT_TRUE(rate->yesButton);
    EXPECT_TRUE(rate->noButton);
    // Only asks that an address with an @ has been filled in, not which one.
    EXPECT_EQ(rate->mailAddress.find('@') != std::string::npos, true);
    ASSERT_TRUE(rate->rateAppBox);
    const RateAppBox* box = rate->rateAppBox.Get();
    EXPECT_TRUE(box->notNowButton);
    EXPECT_TRUE(box->submitButton);
    EXPECT_TRUE(box->submitText);
    // Both sizes are asserted because the loop indexes the two lists up to 4.
    ASSERT_EQ(box->rateStars.size(), 5u);
    ASSERT_EQ(box->rateStarButtons.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(box->rateStars[i]);
        EXPECT_TRUE(box->rateStars[i]->border);
        // The lists run in parallel: entry i of each must sit on the same object, or a tap on one
        // star would count as another.
        EXPECT_EQ(box->rateStarButtons[i]->GameObject(), box->rateStars[i]->GameObject());
    }
}

TEST_F(StudioScreenContent, TheSocialAndSettingsTemplatesAreWired) {
    std::string error;
    // The error text is passed along so that a failed lookup reports its cause in the assertion
    // below.
    engine::GameObject* socialObject = engine::Content::Template("Studio/Social", &error);
    ASSERT_NE(socialObject, nullptr) << error;
    const SocialScreen* social = socialObject->GetComponent<SocialScreen>();
    ASSERT_NE(social, nullptr);
    EXPECT_TRUE(social->characterImage);
    EXPECT_TRUE(social->instagramButton);
    EXPECT_TRUE(social->facebookButton);
    EXPECT_TRUE(social->twitterButton);
    EXPECT_TRUE(social->notNowButton);

    engine::GameObject* settingsObject = engine::Content::Template("Studio/Settings", &error);
    ASSERT_NE(settingsObject, nullptr) << error;
    const SettingsScreen* settings = settingsObject->GetComponent<SettingsScreen>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->BackButton);
    EXPECT_TRUE(settings->SoundButton);
    EXPECT_TRUE(settings->SoundImage);
    EXPECT_TRUE(settings->SoundOn);
    EXPECT_TRUE(settings->SoundOff);
    EXPECT_TRUE(settings->FacebookButton);
    EXPECT_TRUE(settings->InstagramButton);
    EXPECT_TRUE(settings->TwitterButton);
    // The backdrop that a tap closes the panel on is found by its exact name.
    EXPECT_NE(settingsObject->Transform()->Find("Blind"), nullptr);
}

} // namespace
