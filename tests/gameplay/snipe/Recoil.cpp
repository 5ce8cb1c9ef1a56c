// The recoil: the scope rig kicks 1 degree up, fully at a quarter of its 0.35 s, and is back exactly at rest at the
// end, when the component switches itself off.

#include <gtest/gtest.h>

#include "gameplay/GameplayFixture.h"

namespace {

using namespace gptest;

class Recoil : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        rig = MakeRig();
        Step();
        scope = rig.recoil->Transform();
        scope->SetLocalEulerAngles({10.0f, 20.0f, 0.0f});
    }
    Rig rig;
    engine::Transform* scope = nullptr;
};

TEST_F(Recoil, DisabledUntilAShot) {
    EXPECT_EQ(ScopeShootingAction::Get(), rig.recoil);
    EXPECT_FALSE(rig.recoil->Enabled());
}

TEST_F(Recoil, TheBlendIsTheFullKickAtAQuarterAndRestAtTheEnd) {
    const engine::Quaternion rest = scope->LocalRotation();
    rig.recoil->ON();
    EXPECT_TRUE(rig.recoil->Enabled());
    EXPECT_EQ(rig.recoil->qFrom, rest);
    EXPECT_EQ(rig.recoil->qTo, engine::Quaternion::Euler(9.0f, 20.0f, 0.0f));
    EXPECT_LT(engine::Quaternion::Angle(rig.recoil->Evaluate(0.25f), rig.recoil->qTo), 1e-3f);
    EXPECT_LT(engine::Quaternion::Angle(rig.recoil->Evaluate(1.0f), rest), 1e-3f);
    EXPECT_GT(engine::Quaternion::Angle(rig.recoil->Evaluate(0.1f), rest), 0.5f);
}

TEST_F(Recoil, ARecoilEndsExactlyAtRestAndSwitchesItselfOff) {
    const engine::Quaternion rest = scope->LocalRotation();
    rig.recoil->ON();
    Step(5);  // about a quarter of 0.35 s
    EXPECT_GT(engine::Quaternion::Angle(scope->LocalRotation(), rest), 0.9f);
    Step(16);  // 21 frames = 0.35 s
    EXPECT_FALSE(rig.recoil->Enabled());
    const engine::Quaternion end = scope->LocalRotation();
    EXPECT_EQ(end.x, rest.x);
    EXPECT_EQ(end.y, rest.y);
    EXPECT_EQ(end.z, rest.z);
    EXPECT_EQ(end.w, rest.w);
}

TEST_F(Recoil, ANewShotDuringARecoilRestartsFromTheCurrentRotation) {
    rig.recoil->ON();
    Step(5);
    const engine::Quaternion kicked = scope->LocalRotation();
    rig.recoil->ON();
    EXPECT_EQ(rig.recoil->qFrom, kicked);
    EXPECT_FLOAT_EQ(rig.recoil->fTime, 0.0f);
}

} // namespace
