// The decaying shake: where it starts and rests, how fast it decays, and its one-shot end callback.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/FrameworkFixture.h"
#include "framework/visual/VibrateBehaviour.h"

namespace {

// Starts shakes with ON, steps them frame by frame and checks the offset from the rest position,
// the decaying amplitude and the end callback. MakeShake gives each test an object at (1, 2, 3),
// which ON records as the rest before the first offset. A shake ends by decay or by OFF; both put
// the object back and run the callback registered through CallBack.
class Shakes : public testsupport::EngineTest {
protected:
    VibrateBehaviour* MakeShake() {
        engine::GameObject* object = engine::GameObject::Create("Camera");
        object->Transform()->SetLocalPosition(engine::Vector3(1, 2, 3));
        return object->AddComponent<VibrateBehaviour>();
    }
};

TEST_F(Shakes, AShakeOfATenthDecaysIn29FramesAndRestsWhereItStarted) {
    std::vector<fwtest::Call> calls;
    fwtest::CallProbe* probe = fwtest::MakeProbe(calls);
    VibrateBehaviour* shake = MakeShake();
    EXPECT_FALSE(shake->IsAction());
    shake->CallBack(probe->A(), nullptr, nullptr);
    shake->ON(0.1f);
    const engine::Vector3 rest(1, 2, 3);
    float amplitude = 0.1f;
    // 0.1 x 0.853^28 is about 0.00117, and the next factor takes it to about 0.00099. The shake
    // therefore still runs after frame 28 and ends in frame 29, as the amplitude drops below
    // 0.001.
    for (int frame = 1; frame <= 28; ++frame) {
        Step(1);
        ASSERT_TRUE(shake->IsAction()) << frame;
        const engine::Vector3 offset = shake->Transform()->LocalPosition() - rest;
        // Each axis stays within the amplitude this frame drew with.
        EXPECT_LE(std::fabs(offset.x), amplitude + 1e-6f);
        EXPECT_LE(std::fabs(offset.y), amplitude + 1e-6f);
        EXPECT_LE(std::fabs(offset.z), amplitude + 1e-6f);
        // The local copy shrinks only after the offset checks, because the frame draws its offset
        // first and decays afterwards. fAmplitude already holds the reduced value here.
        amplitude *= 0.853f;
        EXPECT_NEAR(shake->fAmplitude, amplitude, amplitude * 1e-3f);
    }
    EXPECT_TRUE(calls.empty());
    Step(1);
    EXPECT_FALSE(shake->IsAction());
    EXPECT_EQ(shake->Transform()->LocalPosition(), rest);
    EXPECT_EQ(fwtest::Names(calls), (std::vector<std::string>{fwtest::At("A", 29)}));
    Step(5);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Shakes, ANonPositiveAmplitudeLeavesTheObjectAlone) {
    for (const float amplitude : {0.0f, -0.5f}) {
        VibrateBehaviour* shake = MakeShake();
        shake->ON(amplitude);
        Step(3);
        EXPECT_FALSE(shake->IsAction());
        EXPECT_EQ(shake->Transform()->LocalPosition(), engine::Vector3(1, 2, 3));
        // The object stands at x = 1, so a vRest.x still at 0 shows that ON turned the amplitude
        // down before recording a rest.
        EXPECT_FLOAT_EQ(shake->vRest.x, 0.0f);
    }
}

TEST_F(Shakes, ASecondShakeKeepsTheRestOfTheFirst) {
    VibrateBehaviour* shake = MakeShake();
    shake->ON(0.5f);
    Step(3);
    // Three frames in, the object is off its rest. Recording the position again here would make
    // the displaced spot the new rest, so the second ON takes over only the amplitude.
    shake->ON(0.8f);
    EXPECT_EQ(shake->vRest, engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(shake->fAmplitude, 0.8f);
    shake->OFF();
    EXPECT_EQ(shake->Transform()->LocalPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(Shakes, OffOnAnIdleShakeStillRunsAndClearsTheCallback) {
    std::vector<fwtest::Call> calls;
    fwtest::CallProbe* probe = fwtest::MakeProbe(calls);
    VibrateBehaviour* shake = MakeShake();
    shake->CallBack(probe->A(), engine::Box::Of("w"), nullptr);
    shake->CallBack(engine::Callback(), nullptr, nullptr);  // ignored
    shake->Transform()->SetLocalPosition(engine::Vector3(9, 9, 9));
    shake->OFF();
    // The first OFF runs the callback and clears it, so the second finds none and the count stays
    // at 1.
    shake->OFF();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(engine::Box::ToString(calls[0].w), "w");
    EXPECT_EQ(shake->Transform()->LocalPosition(), engine::Vector3(9, 9, 9));  // idle: not moved to the rest
}

TEST_F(Shakes, AtTimeScaleZeroTheShakeKeepsDecayingByItsLastFrameFactor) {
    VibrateBehaviour* shake = MakeShake();
    shake->ON(0.1f);
    Step(2);
    engine::Time::SetTimeScale(0.0f);
    // The decay factor of the last running frame stays in use, so the shake still needs about 29
    // frames in all; 2 + 40 covers that.
    Step(40);
    EXPECT_FALSE(shake->IsAction());
}

} // namespace
