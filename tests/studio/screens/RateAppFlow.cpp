// The rate-app prompt: the star box, submit and its outcomes (feedback question or store page), not now and the
// back key, and the feedback mail.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Preferences.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"
#include "studio/ads/PublishManager.h"
#include "studio/screens/RateAppBox.h"
#include "studio/screens/RateAppScreen.h"
#include "studio/screens/RateStar.h"
#include "studio/screens/ScreenFixture.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::RateAppBox;
using Ardentix::Standard::RateAppScreen;
using Ardentix::Standard::RateStar;
using screentest::Child;
using screentest::MakeButton;

// Assembles a complete rating screen by hand in SetUp, then plays through it with button presses
// and the back key. A star press sets the rating, submit stores a preference and leads either to
// the store page or to the feedback question, and Yes composes a mail. Results are read from
// object states, the preferences and the recorded URL calls.
class RateAppFlow : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Preferences could still hold "RateApp" from an earlier test. Starting empty means that a
        // stored 1 was written by the submit under test.
        engine::Preferences::DeleteAll();
        engine::GameObject* publishObject = engine::GameObject::Create("PublishManager");
        publishObject->SetActive(false);
        publishObject->AddComponent<Ardentix::Standard::PublishManager>()->androidProductPage =
            "https://store.test/details?id=game";
        publishObject->SetActive(true);

        engine::GameObject* root = Child(nullptr, "RateApp");
        // The root stays inactive while its parts are created and wired, so the components have
        // their references when Show first activates them.
        root->SetActive(false);
        engine::GameObject* boxObject = Child(root, "Box");
        notNow = MakeButton(boxObject, "NotNow");
        submit = MakeButton(boxObject, "Submit");
        submitLabel = screentest::Label(submit->GameObject(), "Label");
        box = boxObject->AddComponent<RateAppBox>();
        box->notNowButton = notNow;
        box->submitButton = submit;
        box->submitText = submitLabel;
        // A star and its button are added at the same index in each list, so index i means a
        // rating of i + 1 stars. Changing the order of one list alone would light the wrong stars.
        for (int i = 0; i < 5; ++i) {
            engine::ui::Button* button = MakeButton(boxObject, "Star" + std::to_string(i));
            engine::GameObject* border = Child(button->GameObject(), "Border");
            auto* star = button->GameObject()->AddComponent<RateStar>();
            star->border = border;
            stars.push_back(star);
            starButtons.push_back(button);
            box->rateStars.emplace_back(star);
            box->rateStarButtons.emplace_back(button);
        }
        question = Child(root, "SendEmail");
        yes = MakeButton(question, "Yes");
        no = MakeButton(question, "No");
        screen = root->AddComponent<RateAppScreen>();
        screen->rateAppBox = box;
        screen->sendEmailBox = question;
        screen->yesButton = yes;
        screen->noButton = no;
        screen->mailAddress = "help@maker.test";
    }
    // These helpers ask for the state in the hierarchy, because the box or the question can be
    // active in itself while the hidden root keeps it off the screen.
    bool ScreenOpen() const { return screen->GameObject()->ActiveInHierarchy(); }
    bool BoxOpen() const { return box->GameObject()->ActiveInHierarchy(); }
    bool QuestionOpen() const { return question->ActiveInHierarchy(); }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (RateStar* star : stars) lit.push_back(star->rate);
        return lit;
    }

    RateAppScreen* screen = nullptr;
    RateAppBox* box = nullptr;
    engine::ui::Button* notNow = nullptr;
    engine::ui::Button* submit = nullptr;
    engine::ui::Text* submitLabel = nullptr;
    std::vector<RateStar*> stars;
    std::vector<engine::ui::Button*> starButtons;
    engine::GameObject* question = nullptr;
    engine::ui::Button* yes = nullptr;
    engine::ui::Button* no = nullptr;
};

TEST_F(RateAppFlow, SubmitStaysDisabledUntilAStarIsChosen) {
    screen->Show(nullptr);
    Step();
    EXPECT_TRUE(ScreenOpen());
    EXPECT_TRUE(BoxOpen());
    EXPECT_FALSE(QuestionOpen());
    // Submit is blocked in two visible ways: the button cannot be used and its label is faded to
    // an alpha of 0.33. Choosing a star restores both.
    EXPECT_FALSE(submit->Interactable());
    EXPECT_FLOAT_EQ(submitLabel->Color().a, 0.33f);
    EXPECT_EQ(Lit(), std::vector<bool>(5, false));
    EXPECT_EQ(stars[0]->image->Color(), stars[0]->normalColor);

    // Index 3 is the fourth star, so the first four light up. A lit star takes its rate colour and
    // hides its border, while the unlit fifth keeps its border.
    starButtons[3]->Press();
    EXPECT_TRUE(submit->Interactable());
    EXPECT_FLOAT_EQ(submitLabel->Color().a, 1.0f);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(stars[3]->image->Color(), stars[3]->rateColor);
    EXPECT_FALSE(stars[3]->border->ActiveSelf());
    EXPECT_TRUE(stars[4]->border->ActiveSelf());

    // A lower choice replaces the higher one, so the third and fourth stars go dark again and two
    // remain lit.
    starButtons[1]->Press();
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(RateAppFlow, APoorRatingAsksForFeedbackAndYesComposesTheMail) {
    screen->Show(nullptr);
    Step();
    // Index 2 means three stars, which counts as a poor rating and leads to the question. The five
    // stars of the next test go straight to the store page.
    starButtons[2]->Press();
    submit->Press();
    // The preference is already written before the question is answered, so either answer leaves
    // the prompt marked as submitted.
    EXPECT_EQ(engine::Preferences::GetInt("RateApp"), 1);
    EXPECT_TRUE(ScreenOpen());
    EXPECT_FALSE(BoxOpen());
    EXPECT_TRUE(QuestionOpen());

    engine::platform::UrlOpener::Recorder recorder;
    yes->Press();
    EXPECT_FALSE(ScreenOpen());
    EXPECT_EQ(screen->mailSubject, engine::platform::Application::ProductName() + " Issue");
    // rfind with position 0 finds a match only at the very start, so this is a prefix test. The
    // body is stored already escaped: "%20" for a blank and "%3A" for a colon.
    EXPECT_EQ(screen->mailBody.rfind("Device%20Model%20%3A%20", 0), 0u) << screen->mailBody;
    ASSERT_EQ(recorder.Calls().size(), 1u) << "the address passed the opener's checks";
    const std::string url = recorder.Calls().back().back();
    // Only the start is compared, since the text after the device label depends on the machine.
    // The subject is escaped on its way into the address, so " Issue" becomes "%20Issue" while
    // mailSubject keeps the blank. The expected text holds as long as the product name has no
    // characters that need escaping.
    EXPECT_EQ(url.rfind("mailto:help@maker.test?subject=" + engine::platform::Application::ProductName() +
                            "%20Issue&body=Device%20Model%20%3A%20",
                        0),
              0u)
        << url;
}

TEST_F(RateAppFlow, AGoodRatingOpensTheStorePageAndHides) {
    screen->Show(nullptr);
    Step();
    engine::platform::UrlOpener::Recorder recorder;
    starButtons[4]->Press();
    submit->Press();
    EXPECT_EQ(engine::Preferences::GetInt("RateApp"), 1);
    EXPECT_FALSE(ScreenOpen());
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls().back().back(), "https://store.test/details?id=game");
}

TEST_F(RateAppFlow, ASubmitWithNoStarIsStoredButChangesNothingElse) {
    screen->Show(nullptr);
    Step();
    // The disabled button would not let a press through, so the handler is called directly. With
    // no rating there is no outcome to choose, and the box stays open.
    box->OnClickSubmitButton();
    EXPECT_EQ(engine::Preferences::GetInt("RateApp"), 1);
    EXPECT_TRUE(BoxOpen());
    EXPECT_FALSE(QuestionOpen());
}

TEST_F(RateAppFlow, NotNowCallsItsActionWhileTheBackKeyDoesNot) {
    int notNowCalls = 0;
    screen->Show([&] { ++notNowCalls; });
    Step();
    // The back key closes the box without running the action passed to Show. The screen is then
    // shown again with the action so that the button's own path can be counted from 0.
    screen->OnClickBackButton();
    EXPECT_FALSE(ScreenOpen());
    EXPECT_EQ(notNowCalls, 0);

    screen->Show([&] { ++notNowCalls; });
    notNow->Press();
    EXPECT_FALSE(ScreenOpen());
    EXPECT_EQ(notNowCalls, 1);
}

TEST_F(RateAppFlow, TheBackKeyOnTheFeedbackQuestionAnswersNo) {
    // Created before any press, so the empty list at the end covers the whole flow: neither submit
    // nor the answer opened an address.
    engine::platform::UrlOpener::Recorder recorder;
    screen->Show(nullptr);
    Step();
    starButtons[0]->Press();
    submit->Press();
    ASSERT_TRUE(QuestionOpen());
    screen->OnClickBackButton();
    EXPECT_FALSE(ScreenOpen());
    EXPECT_TRUE(recorder.Calls().empty());

    // Shown again, the box is back and the question hidden.
    screen->Show(nullptr);
    EXPECT_TRUE(BoxOpen());
    EXPECT_FALSE(QuestionOpen());
    // The earlier rating of one star must not carry over into the next showing.
    EXPECT_EQ(Lit(), std::vector<bool>(5, false));
}

TEST_F(RateAppFlow, EscapeUrlEncodesUtf8AndWritesBlanksAsPercent20) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Letters, digits and "-", "_", ".", "~" pass unchanged, and every other byte becomes "%" and
    // two hex digits. Escaping works on bytes, so one character of three UTF-8 bytes turns into
    // three escapes. A literal "+" has to become "%2B", because some readers take a bare "+" as a
    // blank.
    const Case cases[] = {
        {"a b", "a%20b"},
        {"A-z_0.9~", "A-z_0.9~"},
        {"1+1=2&x#y?", "1%2B1%3D2%26x%23y%3F"},
        {"\xED\x95\x9C", "%ED%95%9C"},
        {"line\nbreak", "line%0Abreak"},
    };
    for (const Case& c : cases) EXPECT_EQ(RateAppScreen::EscapeURL(c.in), c.out) << c.in;
}

} // namespace

namespace {

// Reuses the screen built in SetUp and hands it to a common canvas before that canvas is created.
// One back press closes the open rating box and reports the key as used; the next finds nothing
// open and returns false.
TEST_F(RateAppFlow, TheCommonCanvasRoutesTheBackKeyToTheOpenRatingScreen) {
    screentest::Common c = screentest::Common::Make(
        [&](screentest::Common& common) { common.ui->rateAppScreen = screen; });
    Ardentix::Standard::CommonUI::ShowRateAppScreen(nullptr);
    Step();
    ASSERT_TRUE(ScreenOpen());
    EXPECT_TRUE(c.ui->OnClickBackButton());
    EXPECT_FALSE(ScreenOpen());
    EXPECT_FALSE(c.ui->OnClickBackButton());
}

} // namespace
