// The common canvas: its creation step, the back chain over its dialogs, the fixed dialogs it shows, and the
// position conversions through its reference rectangle.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Screen.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Camera.h"
#include "studio/ads/PublishManager.h"
#include "studio/screens/CommonUI.h"
#include "studio/screens/ScreenFixture.h"
#include "support/EngineTest.h"

namespace {

using Ardentix::Standard::CommonUI;
using engine::platform::NetworkReachability;
using engine::platform::Reachability;
using screentest::Common;

// Builds a common canvas with Common::Make, calls the static CommonUI operations and looks at the
// dialogs and rectangles they affect. Those operations work through CommonUI::Instance, so a test
// that skips Make exercises the answers given without a canvas. Several tests also set shared
// engine state, such as screen size and reachability, before calling in.
class CommonCanvas : public testsupport::EngineTest {
protected:
    // The reachability override is static and would outlive the test. Clearing it keeps a forced
    // offline state from reaching the tests that run next.
    void TearDown() override {
        Reachability::SetOverride(std::nullopt);
        EngineTest::TearDown();
    }
};

TEST_F(CommonCanvas, CreationShowsTheLogoAndPreloadsOnlyForTheCreationStep) {
    engine::GameObject* preload = nullptr;
    bool activeDuringCreation = false;
    // The function passed to Make fills in fields before the canvas goes through its creation
    // step. The preload object has to be listed by then, since creation is what switches it on.
    Common c = Common::Make([&](Common& common) {
        preload = screentest::Child(common.root, "Preload");
        preload->SetActive(false);
        common.ui->preloadObjects.emplace_back(preload);
    });
    // Captured between Make and the first Step, because that step switches the preload object off
    // again.
    activeDuringCreation = preload->ActiveSelf();
    EXPECT_EQ(CommonUI::Instance.Get(), c.ui);
    EXPECT_TRUE(c.logo->GameObject()->ActiveSelf());
    EXPECT_FALSE(c.blind->ActiveSelf());
    EXPECT_TRUE(activeDuringCreation);
    Step();
    EXPECT_FALSE(preload->ActiveSelf());

    CommonUI::ShowBlind();
    EXPECT_TRUE(c.blind->ActiveSelf());
    CommonUI::HideBlind();
    EXPECT_FALSE(c.blind->ActiveSelf());
}

TEST_F(CommonCanvas, ASecondCommonCanvasDisablesItselfAndChangesNothingElse) {
    Common first = Common::Make();
    Common second = Common::Make();
    // The first canvas keeps the Instance slot. The second only deactivates its own root, so calls
    // through Instance still reach the first one.
    EXPECT_EQ(CommonUI::Instance.Get(), first.ui);
    EXPECT_FALSE(second.root->ActiveSelf());
}

TEST_F(CommonCanvas, TheBackKeyClosesTheInternetCautionFirstThenTheCaution) {
    Common c = Common::Make();
    int okCalls = 0;
    c.caution.screen->Show(std::string("Head"), std::string("Body"), [&] { ++okCalls; }, nullptr, false);
    CommonUI::ShowInternetCautionScreen();
    ASSERT_TRUE(c.internet.IsOpen());

    // The return value tells the caller whether the key was used. One press closes one dialog, so
    // the caution stays open and its OK callback has not run yet.
    EXPECT_TRUE(c.ui->OnClickBackButton());
    EXPECT_FALSE(c.internet.IsOpen());
    EXPECT_TRUE(c.caution.IsOpen());
    EXPECT_EQ(okCalls, 0);

    EXPECT_TRUE(c.ui->OnClickBackButton());
    EXPECT_FALSE(c.caution.IsOpen());
    EXPECT_EQ(okCalls, 1) << "the back key acts as OK";

    EXPECT_FALSE(c.ui->OnClickBackButton()) << "nothing open: the caller handles the key";
}

TEST_F(CommonCanvas, TheExitDialogIsOutsideTheBackChain) {
    Common c = Common::Make();
    CommonUI::ShowExitScreen();
    ASSERT_TRUE(c.exit.IsOpen());
    EXPECT_EQ(c.exit.head->Content(), "Quit " + engine::platform::Application::ProductName() + "?");
    EXPECT_EQ(c.exit.body->Content(), "Would you like to quit the game?");
    EXPECT_TRUE(c.exit.no->GameObject()->ActiveSelf());
    // The exit dialog is open, yet the key is reported as unused and the dialog stays. A caller
    // that gets false here has to deal with the exit dialog itself.
    EXPECT_FALSE(c.ui->OnClickBackButton());
    EXPECT_TRUE(c.exit.IsOpen());

    c.exit.no->Press();
    EXPECT_FALSE(c.exit.IsOpen());
    // The No path is checked before the OK path because the OK press below sets the quit request
    // that this line expects to be unset.
    EXPECT_FALSE(engine::Engine::QuitRequested());

    CommonUI::ShowExitScreen();
    c.exit.ok->Press();
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

TEST_F(CommonCanvas, TheInternetCautionShowsOnlyItsOwnContent) {
    Common c = Common::Make();
    CommonUI::ShowInternetCautionScreen();
    // Show is given neither texts nor a No button for this dialog, so only OK remains visible.
    EXPECT_FALSE(c.internet.head->GameObject()->ActiveSelf());
    EXPECT_FALSE(c.internet.body->GameObject()->ActiveSelf());
    EXPECT_FALSE(c.internet.no->GameObject()->ActiveSelf());
    EXPECT_TRUE(c.internet.ok->GameObject()->ActiveSelf());
}

TEST_F(CommonCanvas, TheForceUpdateDialogOpensTheStorePageAndComesBackAtOnce) {
    Common c = Common::Make();
    engine::GameObject* publishObject = engine::GameObject::Create("PublishManager");
    // Kept inactive while the component is added, so the product page address is in place before
    // the manager becomes active.
    publishObject->SetActive(false);
    publishObject->AddComponent<Ardentix::Standard::PublishManager>()->androidProductPage =
        "https://store.test/details?id=game";
    publishObject->SetActive(true);

    // Collects the calls made to the URL opener while it is in scope. Each entry is a list of
    // strings whose last element is the address.
    engine::platform::UrlOpener::Recorder recorder;
    CommonUI::ShowForceUpdateScreen();
    EXPECT_EQ(c.caution.head->Content(), "New version available");
    EXPECT_FALSE(c.caution.no->GameObject()->ActiveSelf());
    // Pressing twice shows that the reopened dialog still carries its callback: the first press
    // leaves one recorded call and the second leaves two, with the dialog open after each.
    for (int press = 1; press <= 2; ++press) {
        c.caution.ok->Press();
        EXPECT_TRUE(c.caution.IsOpen());
        ASSERT_EQ(recorder.Calls().size(), static_cast<std::size_t>(press));
        EXPECT_EQ(recorder.Calls().back().back(), "https://store.test/details?id=game");
    }
}

TEST_F(CommonCanvas, TheAdvertisementCautionAppearsOnlyOnline) {
    Common c = Common::Make();
    // The offline case has to come first, since the caution would already be open after the online
    // call and the closed check would mean nothing.
    Reachability::SetOverride(NetworkReachability::NotReachable);
    CommonUI::ShowAdCautionScreen();
    EXPECT_FALSE(c.caution.IsOpen());
    Reachability::SetOverride(NetworkReachability::ViaLocalAreaNetwork);
    CommonUI::ShowAdCautionScreen();
    EXPECT_TRUE(c.caution.IsOpen());
    EXPECT_EQ(c.caution.head->Content(), "Is there no advertising?");
    EXPECT_EQ(c.caution.body->Content(), "Sorry, Ad inventory is missing");

    // The advertisement text left the body label visible. Passing no body must hide that label
    // again, so nothing of the earlier message shows through.
    CommonUI::ShowCautionScreen(std::string("Only a head"), std::nullopt);
    EXPECT_EQ(c.caution.head->Content(), "Only a head");
    EXPECT_FALSE(c.caution.body->GameObject()->ActiveSelf());
}

TEST_F(CommonCanvas, CanvasHeightFollowsTheScreenShapeAtTheReferenceWidth) {
    Common::Make();  // reference 1080 x 1920
    struct Case {
        int width, height;
        float expected;
    };
    // The height is the screen height scaled by reference width over screen width. For 720 x 1560
    // the factor is 1080 / 720 = 1.5, and 1560 * 1.5 = 2340, the same as for 1080 x 2340, which
    // has the same shape.
    for (const Case& c : {Case{1080, 2340, 2340.0f}, Case{720, 1560, 2340.0f}, Case{1080, 1920, 1920.0f}}) {
        engine::platform::Screen::SetSize(c.width, c.height);
        EXPECT_FLOAT_EQ(CommonUI::CanvasHeight(), c.expected) << c.width << " x " << c.height;
    }
}

TEST_F(CommonCanvas, OperationsWithoutACommonCanvasAnswerNeutralValues) {
    // No canvas is made in this test, so Instance is empty and each query has to return a zero or
    // null value. The Show calls at the end have no expectation of their own; they only have to
    // return normally.
    EXPECT_EQ(CommonUI::CanvasHeight(), 0.0f);
    EXPECT_EQ(CommonUI::CanvasScaler(), nullptr);
    EXPECT_EQ(CommonUI::RectSize(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(CommonUI::WorldToCanvasPos({1, 2, 3}), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(CommonUI::CanvasToWorldPos({1, 2}), engine::Vector3(0.0f, 0.0f, 0.0f));
    CommonUI::ShowExitScreen();
    CommonUI::ShowRateAppScreen(nullptr);
    CommonUI::ShowBlind();
}

TEST_F(CommonCanvas, CanvasAndScreenConversionsAgree) {
    // Set to the reference size before the canvas is made, so the scale is 1 and the expected
    // pixel values can be written as plain sums.
    engine::platform::Screen::SetSize(1080, 1920);
    Common c = Common::Make();
    Step();
    const engine::Vector2 canvasPos(120.0f, -300.0f);
    const engine::Vector3 world = CommonUI::CanvasToWorldPos(canvasPos);
    EXPECT_EQ(CommonUI::GetScreenPosByCanvasPos(canvasPos), world);
    // On a screen overlay of the reference size one canvas unit is one pixel, centred on the screen.
    EXPECT_NEAR(world.x, 540.0f + 120.0f, 0.01f);
    // Canvas positions count from the centre and y grows upwards, so -300 lies below the middle:
    // 960 - 300 = 660. The x value, 540 + 120, comes to 660 as well.
    EXPECT_NEAR(world.y, 960.0f - 300.0f, 0.01f);
    const engine::Vector2 back = CommonUI::GetCanvasPosByScreenPos(world);
    EXPECT_NEAR(back.x, canvasPos.x, 0.01f);
    EXPECT_NEAR(back.y, canvasPos.y, 0.01f);

    // A rectangle placed on the canvas reads back as its own anchored position.
    engine::GameObject* marker = screentest::Child(c.root, "Marker");
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(marker->Transform());
    rect->SetAnchoredPosition({-200.0f, 450.0f});
    const engine::Vector2 standard = CommonUI::GetStandardCanvasPos(rect);
    EXPECT_NEAR(standard.x, -200.0f, 0.01f);
    EXPECT_NEAR(standard.y, 450.0f, 0.01f);
    // The reference rectangle is shared by the conversions. If one call left it under another
    // parent, later calls would measure from the wrong place.
    EXPECT_EQ(c.ui->canvasPosReference->Parent(), c.root->Transform()) << "the reference is put back";

    // A rectangle under no canvas: (0, 0).
    engine::GameObject* loose = screentest::Child(nullptr, "Loose");
    EXPECT_EQ(CommonUI::GetStandardCanvasPos(dynamic_cast<engine::ui::RectTransform*>(loose->Transform())),
              engine::Vector2(0.0f, 0.0f));
}

TEST_F(CommonCanvas, WorldToCanvasPosNeedsAMainCamera) {
    engine::platform::Screen::SetSize(1080, 1920);
    Common::Make();
    Step();
    EXPECT_EQ(CommonUI::WorldToCanvasPos({0, 0, 10}), engine::Vector2(0.0f, 0.0f));
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    // The tag is what marks this camera as the main one, which the conversion needs to project a
    // world point.
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::render::Camera>();
    // A point straight ahead lands on the screen centre, which is the canvas origin.
    const engine::Vector2 centre = CommonUI::WorldToCanvasPos({0, 0, 10});
    EXPECT_NEAR(centre.x, 0.0f, 0.01f);
    EXPECT_NEAR(centre.y, 0.0f, 0.01f);
}

} // namespace
