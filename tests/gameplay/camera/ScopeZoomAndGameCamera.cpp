// The field-of-view tween of the game camera: half-way start, the faster clock leading, capped frame time, the end
// set exactly, and the game camera's single instance.

#include <gtest/gtest.h>

#include "engine/core/Box.h"
#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "gameplay/camera/FieldOfViewBehaviour.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/hosts/PlayerBehaviour.h"

namespace {

using namespace gptest;

// Drives a field-of-view tween frame by frame and checks the value on the camera after each
// stretch. The fixture puts the camera on a child of the object that carries the zoom behaviour,
// so a tween begun with ON shows in the camera, in onChange and in the end callback. Progress
// comes only from Step, which makes the frame counts part of what is tested. The last two tests
// leave the tween and check the game camera's registration and its following of the player.
class EndProbe : public engine::Component {
public:
    int calls = 0;
    void funcEnd(engine::BoxPtr, engine::BoxPtr) { ++calls; }
};
SCOPESHOT_COMPONENT(EndProbe, engine::Component) {}

class FieldOfView : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        engine::GameObject* rig = engine::GameObject::Create("Rig");
        engine::GameObject* cameraObject = Child(rig, "Camera");
        camera = cameraObject->AddComponent<engine::render::Camera>();
        camera->SetFieldOfView(60.0f);
        // The behaviour sits on the parent and still reads 60 from the child's camera.
        zoom = rig->AddComponent<FieldOfViewBehaviour>();
        Step();
    }
    engine::render::Camera* camera = nullptr;
    FieldOfViewBehaviour* zoom = nullptr;
};

TEST_F(FieldOfView, IdleUntilATweenStarts) {
    EXPECT_FALSE(zoom->IsAction());
    EXPECT_FLOAT_EQ(zoom->Get(), 60.0f);
    // Asking for the value already held is refused with false, so no tween starts and IsAction
    // stays false.
    EXPECT_FALSE(zoom->ON(60.0f, 1.0f)) << "the value it already has";
    EXPECT_FALSE(zoom->IsAction());
}

TEST_F(FieldOfView, ATweenOfDurationOneJumpsAtOnceAndEndsExactlyAfterAQuarterSecond) {
    std::vector<float> seen;
    zoom->onChange.Add([&seen](float v) { seen.push_back(v); });
    ASSERT_TRUE(zoom->ON(30.0f, 1.0f));
    Step();
    EXPECT_LE(camera->FieldOfView(), 48.52f);
    EXPECT_GT(camera->FieldOfView(), 30.0f);
    Step(13);  // 14 frames: 0.5 + 14/60 x 2 > 1 only at the 15th
    EXPECT_TRUE(zoom->IsAction());
    Step(1);
    EXPECT_FALSE(zoom->IsAction());
    // Compared without tolerance, because the last frame must write 30 itself and not a value that
    // rounds close to it.
    EXPECT_EQ(camera->FieldOfView(), 30.0f);
    EXPECT_GE(seen.size(), 15u) << "raised each frame";
}

TEST_F(FieldOfView, AZeroDurationSetsAtOnceAndRaisesTheChangeWithoutStarting) {
    int raised = 0;
    zoom->onChange.Add([&raised](float) { ++raised; });
    EXPECT_TRUE(zoom->ON(45.0f, 0.0f));
    EXPECT_EQ(camera->FieldOfView(), 45.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(zoom->IsAction());
}

TEST_F(FieldOfView, TheEndCallbackRunsOnceAndAMissingOneKeepsTheOld) {
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<EndProbe>();
    zoom->SetCallback(engine::Callback::Bind<&EndProbe::funcEnd>(probe), nullptr, nullptr);
    // An empty callback does not replace the stored one, so the probe bound above is still called
    // at the end.
    zoom->SetCallback(engine::Callback(), nullptr, nullptr);
    zoom->ON(30.0f, 1.0f);
    Step(30);
    EXPECT_EQ(probe->calls, 1);
    // The second tween also ends within its 30 frames, yet the count stays at 1 because the
    // callback is dropped once it has run.
    zoom->ON(60.0f, 1.0f);
    Step(30);
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(FieldOfView, WithoutCamerasItReadsZeroAndWritesNothing) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<FieldOfViewBehaviour>();
    EXPECT_EQ(bare->Get(), 0.0f);
    bare->Set(20.0f);
    EXPECT_TRUE(bare->GetList().empty());
}

TEST_F(FieldOfView, TheGameCameraRegistersAndAnOldOnesDestructionClearsANewerInstance) {
    Rig first = MakeRig();
    EXPECT_EQ(GameCamera::Get(), first.gameCamera);
    Rig second = MakeRig();
    EXPECT_EQ(GameCamera::Get(), second.gameCamera);
    // The older rig goes while the second is registered. The instance still becomes null, so
    // callers of Get must be ready for null even with a game camera alive.
    engine::Destroy(first.gameCamera->GameObject());
    Step();
    EXPECT_EQ(GameCamera::Get(), nullptr) << "deliberate: the destruction clears whatever is registered";
}

TEST_F(FieldOfView, TheGameCameraFollowsThePlayerOnTheGroundPlaneOnlyWhilePlaying) {
    MakeRoot();
    auto* stage = MakeStage();
    Rig rig = MakeRig({0, 10, 0});
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->Transform()->SetPosition({4, 0, -3});
    player->AddComponent<PlayerBehaviour>();
    engine::Transform* own = rig.gameCamera->Transform();
    const engine::Vector3 start = own->Position();
    Step(2);
    EXPECT_EQ(own->Position(), start) << "not before play";
    stage->OnStart();
    Step();
    // Only x and z are taken from the player at (4, 0, -3). The height stays at the camera's own
    // start value.
    EXPECT_EQ(own->Position(), engine::Vector3(4, start.y, -3));
    stage->Clear(0.0f);
    player->Transform()->SetPosition({-8, 0, 8});
    Step();
    EXPECT_EQ(own->Position(), engine::Vector3(4, start.y, -3)) << "stays after the outcome";
}

} // namespace
