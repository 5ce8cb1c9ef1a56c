// The caution dialog: which labels and buttons each form of Show leaves visible, and its buttons hiding the dialog
// before they call back.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "studio/screens/CautionScreen.h"
#include "support/EngineTest.h"
#include "studio/screens/ScreenFixture.h"

namespace {

using screentest::Dialog;

// Drives a caution dialog through the forms of Show and through presses on its buttons, then
// checks which parts are visible, what the labels say and which callbacks ran. The callbacks write
// to local variables of each test, so the order and number of calls can be compared afterwards.
class CautionDialog : public testsupport::EngineTest {
protected:
    // Reads the object's own flag and not the state of its parents, so a label's setting can be
    // told apart from whether the dialog around it is open.
    static bool Shown(engine::Component* c) { return c->GameObject()->ActiveSelf(); }
};

TEST_F(CautionDialog, ShowWithFiveValuesSetsLabelsNoButtonAndCallbacks) {
    Dialog d = screentest::MakeDialog(nullptr, "Caution");
    std::vector<std::string> calls;
    d.screen->Show(std::string("Title"), std::nullopt, [&] { calls.push_back("ok"); }, [&] { calls.push_back("no"); },
                   true);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_TRUE(Shown(d.head));
    EXPECT_EQ(d.head->Content(), "Title");
    EXPECT_FALSE(Shown(d.body)) << "no body text hides the body label";
    EXPECT_TRUE(Shown(d.no));

    // A form with the OK callback only keeps labels, the No button and the No callback.
    d.screen->Show([&] { calls.push_back("ok2"); });
    EXPECT_FALSE(Shown(d.body));
    EXPECT_TRUE(Shown(d.no));
    // Show with one callback replaced only the OK action, so this press still runs the No callback
    // from the first Show and records "no".
    d.no->Press();
    EXPECT_FALSE(d.IsOpen());
    // The explicit Action type selects the one-callback form with an empty callback. It replaces
    // "ok2", so the OK press below closes the dialog without adding an entry.
    d.screen->Show(engine::Action<>(nullptr));
    d.ok->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"no"});

    d.screen->Show(std::nullopt, std::string("Body"), nullptr, nullptr, false);
    EXPECT_FALSE(Shown(d.head));
    EXPECT_TRUE(Shown(d.body));
    EXPECT_EQ(d.body->Content(), "Body");
    EXPECT_FALSE(Shown(d.no));
}

TEST_F(CautionDialog, ShowWithoutArgumentsDoesNothing) {
    Dialog d = screentest::MakeDialog(nullptr, "Caution");
    d.screen->Show();
    EXPECT_FALSE(d.IsOpen());
}

TEST_F(CautionDialog, AButtonHidesTheDialogBeforeItsCallbackSoTheCallbackMayReopenIt) {
    Dialog d = screentest::MakeDialog(nullptr, "Caution");
    // Starts as true, so finding false later proves both that the callback ran and that the dialog
    // was already closed at that moment.
    bool wasOpenInCallback = true;
    int reopenings = 0;
    d.screen->Show(std::string("Head"), std::string("Body"), [&] {
        wasOpenInCallback = d.IsOpen();
        ++reopenings;
        // Reopens the dialog from inside its own OK callback. If the button hid the dialog after
        // the callback, this second Show would be undone and the final open check would fail.
        d.screen->Show(std::string("Again"), std::nullopt, nullptr, nullptr, false);
    }, nullptr, false);
    d.ok->Press();
    EXPECT_FALSE(wasOpenInCallback);
    EXPECT_EQ(reopenings, 1);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_EQ(d.head->Content(), "Again");
}

TEST_F(CautionDialog, MissingLabelsAndButtonsAreSkipped) {
    engine::GameObject* object = screentest::Child(nullptr, "Bare");
    auto* screen = object->AddComponent<Ardentix::Standard::CautionScreen>();
    // Deactivated first, so the active state after Show can only come from Show itself.
    object->SetActive(false);
    bool called = false;
    screen->Show(std::string("Head"), std::string("Body"), [&] { called = true; }, nullptr, true);
    EXPECT_TRUE(object->ActiveSelf());
    // There is no button to press on this bare screen, so the handler is called directly. It must
    // still hide the object and run the callback.
    screen->OnClickOkButton();
    EXPECT_TRUE(called);
    EXPECT_FALSE(object->ActiveSelf());
}

} // namespace
