// The roulette's pin swings on the game clock across half-open cells; the label and the press pay the truncated
// product of the cell's multiplier and the stage score, once, and hand the finish view over to the next stage.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "framework/util/Utility.h"
#include "interface/InterfaceFixture.h"
#include "interface/StageProbe.h"
#include "interface/buttons/ButtonNextStage.h"
#include "interface/finish/ViewFinish.h"
#include "interface/rewards/FinishRoulette.h"
#include "interface/rewards/FinishRouletteButton.h"
#include "interface/rewards/FinishRoulettePin.h"
#include "interface/rewards/FinishRouletteSection.h"
#include "interface/wallet/GoldStore.h"
#include "interface/wallet/Wallet.h"

namespace {

// Checks the swing formula by itself, then drives the finish view, its roulette and its button
// frame by frame. A typical test opens the view over a stage with a chosen score, parks the pin at
// a chosen x and steps one frame so that the label takes the cell under it. The press pays that
// same value, and the balance is read some frames later, once the coins have had time to fly. In
// the swing, half the bar's width is the amplitude of a sine: at pi/18 s the angle is 3 x pi/18,
// or 30 degrees, so x is 0.5 x 400 = 200.
TEST(FinishRouletteFormulas, PinSwingAndCaptions) {
    struct Case {
        double time;
        float x;
    };
    // speed 3 rad/s on an 800-wide bar
    for (const Case c : {Case{0.0, 0.0f}, Case{M_PI / 6.0, 400.0f}, Case{M_PI / 3.0, 0.0f}, Case{M_PI / 2.0, -400.0f},
                         Case{M_PI / 18.0, 200.0f}}) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(FinishRoulettePin::SwingX(c.time, 3.0f, 800.0f), c.x, 1e-2f);
    }
    EXPECT_EQ(FinishRouletteSection::Caption(2.0f), "x2");
    EXPECT_EQ(FinishRouletteSection::Caption(1.5f), "x1.5");
}

class FinishRoulettePayout : public uitest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        // The balance checks compare exact amounts, so gold stored by an earlier test must not
        // carry over.
        engine::Preferences::DeleteKey("Gold");
        uitest::MakeApplication();
        uitest::MakeInterfaceCanvas();
        stage = engine::GameObject::Create("Stage")->AddComponent<uitest::StageProbe>();
        Step();
    }
    // The finish view over a stage of `score`, after its first frame.
    void Open(std::int32_t score) {
        // The score goes in before the view opens, because the view passes it on to the roulette.
        stage->m_score = score;
        ViewFinish::ON(0.0f);
        Step();
        roulette = FinishRoulette::Get();
        ASSERT_NE(roulette, nullptr);
        button = engine::FindObjectOfType<FinishRouletteButton>();
        ASSERT_NE(button, nullptr);
    }
    // Disabling the pin stops its own swing from overwriting the position set here; the step then
    // lets the roulette read that position and refresh its label.
    void HoldPin(float x) {
        FinishRoulettePin* pin = roulette->Pin();
        pin->SetEnabled(false);
        pin->Transform()->SetAnchoredPosition({x, 0.0f});
        Step();
    }
    uitest::StageProbe* stage = nullptr;
    FinishRoulette* roulette = nullptr;
    FinishRouletteButton* button = nullptr;
};

TEST_F(FinishRoulettePayout, TheCellUnderThePin) {
    Open(250);
    EXPECT_EQ(roulette->m_score, 250) << "handed over by the finish view";
    ASSERT_EQ(roulette->m_sections.size(), 5u);
    struct Case {
        float x;
        float multiplier;  // 0: no cell
    };
    // Cells x1 x1.5 x2 x3 x5 from -400, 160 wide (the last 170, past the swing's end at 400); a border belongs to
    // the right-hand cell.
    for (const Case c : {Case{-400.0f, 1}, Case{-240.01f, 1}, Case{-240.0f, 1.5f}, Case{0.0f, 2}, Case{79.9f, 2},
                         Case{80.0f, 3}, Case{240.0f, 5}, Case{400.0f, 5}, Case{410.0f, 0}, Case{-400.1f, 0}}) {
        SCOPED_TRACE(c.x);
        FinishRouletteSection* section = roulette->SectionAt(c.x);
        if (c.multiplier == 0)
            EXPECT_EQ(section, nullptr);
        else
            EXPECT_EQ(section ? section->fValue : 0.0f, c.multiplier);
    }
    HoldPin(-300.0f);
    EXPECT_EQ(roulette->m_value->Content(), "250");
    // The last cell ends at 410, so 500 hits none; the label keeps 1 x 250 from the hold before
    // it.
    HoldPin(500.0f);
    EXPECT_EQ(roulette->m_value->Content(), "250") << "outside every cell the last cell stands";
}

// After ten frames the position must match the formula fed with the current game time, within one
// unit.
TEST_F(FinishRoulettePayout, ThePinMovesWithGameTimeOnly) {
    Open(250);
    FinishRoulettePin* pin = roulette->Pin();
    Step(10);
    const float x = pin->GetPosition().x;
    EXPECT_NEAR(x, FinishRoulettePin::SwingX(engine::Time::GameTime(), pin->fSpeed, roulette->Width()), 1.0f);
    // A zero time scale freezes the game clock while frames still run, so a pin driven by frame
    // count would move here and fail the check.
    engine::Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_FLOAT_EQ(pin->GetPosition().x, x);
    engine::Time::SetTimeScale(1.0f);
}

// At 300 the pin is in the last cell, from 240 to 410, so the press pays 5 x 250 = 1250. The
// accepted press disables the button, the view and the roulette, and the second press is refused.
TEST_F(FinishRoulettePayout, ThePressPaysOnceAndHandsOver) {
    Wallet::ON();
    Open(250);
    HoldPin(300.0f);
    EXPECT_EQ(roulette->m_value->Content(), "1,250");
    EXPECT_TRUE(button->Execute());
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(ViewFinish::Get()->Enabled());
    EXPECT_FALSE(roulette->Enabled());
    EXPECT_FALSE(button->Execute()) << "a second press does nothing";
    Step(150);
    EXPECT_EQ(GoldStore::Get(), 1250);
    ViewFinish::OFF();  // the next stage closes the view
    // The extra frames after closing would reveal a second payment made by the closing itself.
    Step(120);
    EXPECT_EQ(GoldStore::Get(), 1250);
}

TEST_F(FinishRoulettePayout, ClosingTheViewWhileTheCoinsFlyKeepsThePayment) {
    Wallet::ON();
    Open(101);
    // With 1.5 in each cell the payout does not depend on the one the pin stands in: 151.5 becomes
    // 151.
    for (FinishRouletteSection* section : engine::FindObjectsOfType<FinishRouletteSection>()) section->fValue = 1.5f;
    HoldPin(0.0f);
    ASSERT_TRUE(button->Execute());
    Step(20);
    // Twenty frames in, the whole canvas goes, and the full amount must be in the store two frames
    // later, without the flight finishing.
    Utility::Destroy(engine::FindObjectOfType<CanvasBehaviour>()->GameObject());
    Step(2);
    EXPECT_EQ(GoldStore::Get(), 151) << "1.5 x 101, truncated";
}

// Skips `Open`, whose step would let the swinging pin enter a cell. With no cell ever entered
// there is no last cell to fall back on, so the value is 0; the press is still accepted but adds
// nothing.
TEST_F(FinishRoulettePayout, NothingBeforeThePinEntersACell) {
    stage->m_score = 250;
    ViewFinish::ON(0.0f);
    roulette = FinishRoulette::Get();
    button = engine::FindObjectOfType<FinishRouletteButton>();
    ASSERT_TRUE(roulette && button);
    HoldPin(900.0f);  // held outside every cell before its first frame
    EXPECT_EQ(roulette->Value(), 0);
    EXPECT_EQ(roulette->m_value->Content(), "0");
    EXPECT_TRUE(button->Execute());
    Step(120);
    EXPECT_EQ(GoldStore::Get(), 0);
}

// A refused press must leave the button enabled, unlike an accepted one, which turns it off.
TEST_F(FinishRoulettePayout, ButtonDoesNothingAfterTheNextStageButtonOrWithoutARoulette) {
    Open(250);
    ViewFinish::Get()->SetEnabled(false);  // what the next-stage button does to the view
    EXPECT_FALSE(button->Execute());
    EXPECT_TRUE(button->Enabled());
    ViewFinish::Get()->SetEnabled(true);

    // Only the roulette component is destroyed, not its object, so the button stays there to be
    // pressed without it.
    Utility::Destroy(static_cast<engine::Component*>(roulette));
    Step();
    ASSERT_EQ(FinishRoulette::Get(), nullptr);
    EXPECT_FALSE(button->Execute());
    EXPECT_TRUE(button->Enabled()) << "stays usable";
    EXPECT_TRUE(ViewFinish::Get()->Enabled());
}

} // namespace
