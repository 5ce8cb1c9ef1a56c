// Buttons act only behind the global input switch: with input off a click neither sounds nor acts; with it on the
// click sound plays and the action runs only while the component is enabled. The stage buttons act once.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "framework/flow/GameBehaviour.h"
#include "framework/input/InputState.h"
#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundControllerBase.h"
#include "interface/InterfaceFixture.h"
#include "interface/buttons/ButtonBehaviour.h"
#include "interface/buttons/ButtonNextStage.h"
#include "interface/buttons/ButtonRestart.h"
#include "interface/buttons/ButtonRetry.h"
#include "interface/finish/ViewFinish.h"
#include "interface/views/ViewClear.h"
#include "interface/views/ViewFailed.h"

namespace buttongate {

// Clicks buttons in a small interface world and checks three effects: the one-shot sound, the
// action and the enabled state left behind. `OnClick` takes the whole path through input switch,
// sound and action, while `Execute` runs the action alone. `CountingButton` makes the action
// countable without side effects; the other tests use the real stage buttons and watch the stage
// index or the views. The input switch, the stage index and the click sound are global, so the
// fixture sets them before each test.
class CountingButton : public ButtonBehaviour {
public:
    int executed = 0;
    bool Execute() override {
        ++executed;
        return true;
    }
};

SCOPESHOT_COMPONENT(CountingButton, ButtonBehaviour) {}

class ButtonGate : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        // These globals outlive a test. Each one starts with input on and stage 0, which the
        // expected stage indices of 0 and 1 below rely on.
        InputState::enabled = true;
        GameBehaviour::stageIndex = 0;
        uitest::MakeApplication(true);
        canvas = uitest::MakeInterfaceCanvas();
        auto* click = engine::GameObject::Create("Button sound")->AddComponent<SoundComponent>();
        click->clip = engine::Resources::Load<engine::audio::AudioClip>("Sounds/button");
        SoundControllerBase::Button = click;
        Step();
    }
    void TearDown() override {
        // A test can stop at a failed assertion while input is off, so the switch is turned back
        // on here and not only in the test bodies.
        InputState::enabled = true;
        // The sound component belongs to this test's world. The global pointer is cleared before
        // the base class tears that world down, so that it does not outlast its target.
        SoundControllerBase::Button = nullptr;
        InterfaceTest::TearDown();
    }
    // Puts any component on a new interface object under the canvas, which is why it can make a
    // `ViewFinish` as well as buttons.
    template <class T>
    T* MakeButton(const char* name = "Button") {
        engine::GameObject* g = engine::GameObject::Create(name, true);
        g->Transform()->SetParent(canvas->Transform(), false);
        return g->AddComponent<T>();
    }
    CanvasBehaviour* canvas = nullptr;
};

TEST_F(ButtonGate, AClickSoundsAndActsOnlyAsTheSwitchesSay) {
    struct Case {
        bool input;
        bool enabled;
        std::size_t sounds;
        int actions;
    };
    // The input switch comes first: with it off, the component's own state makes no difference.
    // With input on, the sound ignores that state and only the action depends on it, as the last
    // case shows with one sound and no action.
    for (const Case c : {Case{false, true, 0, 0}, Case{false, false, 0, 0}, Case{true, true, 1, 1},
                         Case{true, false, 1, 0}}) {
        SCOPED_TRACE(std::string("input ") + (c.input ? "on" : "off") + ", component " +
                     (c.enabled ? "enabled" : "disabled"));
        auto* button = MakeButton<CountingButton>();
        button->SetEnabled(c.enabled);
        InputState::enabled = c.input;
        // The count runs over all plays so far and earlier cases add to it, so only the difference
        // across this click counts.
        const std::size_t before = uitest::OneShotCount();
        button->OnClick();
        EXPECT_EQ(uitest::OneShotCount() - before, c.sounds);
        EXPECT_EQ(button->executed, c.actions);
        InputState::enabled = true;
    }
}

TEST_F(ButtonGate, TheToolkitsClickReachesTheButtonThroughItsBinding) {
    // The content binds the interface button's click to `OnClick`; the template's binding is read like any other.
    ViewClear::ON(0.0f);
    // The view has to exist before its hierarchy is searched. The assertions stop the test here
    // rather than letting later lines use a null pointer.
    ASSERT_NE(ViewClear::Get(), nullptr);
    engine::Transform* next = ViewClear::Get()->GameObject()->Transform()->Find("Panel/Next");
    ASSERT_NE(next, nullptr);
    auto* toolkitButton = next->GameObject()->GetComponent<engine::ui::Button>();
    auto* nextStage = next->GameObject()->GetComponent<ButtonNextStage>();
    ASSERT_NE(toolkitButton, nullptr);
    ASSERT_NE(nextStage, nullptr);

    // A press while input is off must not use up the button: it stays enabled, so the second press
    // below can still act.
    InputState::enabled = false;
    toolkitButton->Press();
    EXPECT_EQ(GameBehaviour::stageIndex, 0) << "input off: nothing happens";
    EXPECT_TRUE(nextStage->Enabled());

    InputState::enabled = true;
    const std::size_t before = uitest::OneShotCount();
    toolkitButton->Press();
    EXPECT_EQ(uitest::OneShotCount() - before, 1u);
    EXPECT_EQ(GameBehaviour::stageIndex, 1);
    // The new index is written to the preferences as well as to the running game.
    EXPECT_EQ(engine::Preferences::GetInt("StageIndex"), 1);
    EXPECT_FALSE(nextStage->Enabled());
}

TEST_F(ButtonGate, AMissingClickSoundOnlySkipsTheSound) {
    // `SetUp` installed a click sound. Removing it shows that the action does not depend on there
    // being one.
    SoundControllerBase::Button = nullptr;
    auto* button = MakeButton<CountingButton>();
    button->OnClick();
    EXPECT_EQ(uitest::OneShotCount(), 0u);
    EXPECT_EQ(button->executed, 1);
}

TEST_F(ButtonGate, TheNextStageButtonActsOnce) {
    auto* button = MakeButton<ButtonNextStage>();
    // With no finish view alive the stage index moves from 0 to 1 within the call. The button then
    // disables itself, which is what makes the second `Execute` return false.
    EXPECT_TRUE(button->Execute());
    EXPECT_EQ(GameBehaviour::stageIndex, 1);
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(button->Execute());
    InputState::enabled = true;  // even with input back on, a click now only sounds
    button->OnClick();
    EXPECT_EQ(GameBehaviour::stageIndex, 1);
}

TEST_F(ButtonGate, TheNextStageButtonHandsOverToALiveFinishView) {
    auto* finish = MakeButton<ViewFinish>("Finish");  // a view on an interface rectangle
    auto* button = MakeButton<ButtonNextStage>();
    // With an enabled finish view alive, the button disables the view and itself at once but
    // leaves the stage index for later.
    EXPECT_TRUE(button->Execute());
    EXPECT_FALSE(finish->Enabled());
    EXPECT_FALSE(button->Enabled());
    // The index is still 0 after 18 frames and has to be 1 after 24, so the hand-over takes more
    // than 0.3 s and at most 0.4 s.
    Step(18);  // 0.3 s
    EXPECT_EQ(GameBehaviour::stageIndex, 0);
    Step(6);  // 0.4 s
    EXPECT_EQ(GameBehaviour::stageIndex, 1);

    // A finish view that is live but disabled already handed over: a second button does nothing.
    auto* second = MakeButton<ButtonNextStage>("Second");
    EXPECT_FALSE(second->Execute());
    EXPECT_TRUE(second->Enabled());
    // Another 30 frames, 0.5 s, are longer than the first hand-over took, so a second one started
    // by mistake would show as index 2.
    Step(30);
    EXPECT_EQ(GameBehaviour::stageIndex, 1);
}

TEST_F(ButtonGate, RestartClosesTheFailedViewOnceAndRetryOnlyClosesIt) {
    ViewFailed::ON(0.0f);
    ASSERT_NE(ViewFailed::Get(), nullptr);
    auto* restart = MakeButton<ButtonRestart>("Restart");
    EXPECT_TRUE(restart->Execute());
    EXPECT_FALSE(restart->Enabled());
    // Closing takes effect over a frame, so the view is looked up only after a step.
    Step();
    EXPECT_EQ(ViewFailed::Get(), nullptr);
    EXPECT_FALSE(restart->Execute());

    // Restart closed the first view, so retry needs one of its own to close.
    ViewFailed::ON(0.0f);
    ASSERT_NE(ViewFailed::Get(), nullptr);
    auto* retry = MakeButton<ButtonRetry>("Retry");
    EXPECT_TRUE(retry->Execute());
    Step();
    EXPECT_EQ(ViewFailed::Get(), nullptr);
    EXPECT_EQ(GameBehaviour::stageIndex, 0) << "retry moves on nowhere";
    EXPECT_TRUE(retry->Enabled());
    // By now no failed view is left, and retry still reports success, unlike restart, which is
    // spent after one use.
    EXPECT_TRUE(retry->Execute()) << "and stays usable";
}

} // namespace buttongate
