// The small independent pieces: the gradient background's camera and plane, the tuning singleton, the trigger
// reaction, the display scale and the installed-app query (answered from the settings file, no library loaded).

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "framework/settings/DeviceDisplay.h"
#include "framework/settings/GradientBackground.h"
#include "framework/settings/IOSInstallChecker.h"
#include "framework/settings/SystemBehaviour.h"
#include "framework/settings/TriggerBehaviour.h"
#include "support/EngineTest.h"

namespace {

// Each test builds the objects it needs, lets the component under test run its creation step, and
// reads the outcome from public fields, return values or the captured log. A component on an
// active object is created as soon as it is added, so the gradient tests that need fields set
// beforehand add it to an inactive holder and activate that afterwards. Step() runs frames and is
// needed where a result appears only later, as with a per-frame update or a destruction.
class SmallPieces : public testsupport::EngineTest {};

TEST_F(SmallPieces, TheGradientDrawsBehindTheBackgroundCamera) {
    auto* main = engine::GameObject::Create("Main")->AddComponent<engine::render::Camera>();
    main->SetDepth(0.0f);
    main->SetCullingMask(0xFFFFFFFFu);
    engine::GameObject* holder = engine::GameObject::Create("Background");
    // Keeps the creation step from running inside AddComponent. The camera and mask must be in
    // place before it runs, because it builds the gradient's camera and plane from them;
    // activating the holder below triggers it.
    holder->SetActive(false);
    auto* gradient = holder->AddComponent<GradientBackground>();
    gradient->backgroundCam = main;
    gradient->gradientLayerMask = (1u << 8) | (1u << 12);
    holder->SetActive(true);

    // The main camera stops clearing colour, so the gradient drawn before it stays visible behind
    // its own picture.
    EXPECT_EQ(main->ClearFlags(), engine::render::CameraClearFlags::DepthOnly);
    // The gradient's layers are removed from the main camera, which would otherwise draw the plane
    // a second time: 0xFFFFFFFF without bits 8 and 12 is 0xFFFFEEFF.
    EXPECT_EQ(main->CullingMask(), ~((1u << 8) | (1u << 12)));

    engine::render::Camera* own = gradient->m_gradientCamera.Get();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GameObject()->Name(), "GradientCamera");
    EXPECT_EQ(own->Transform()->Parent(), holder->Transform());
    EXPECT_TRUE(own->Orthographic());
    EXPECT_FLOAT_EQ(own->OrthographicSize(), 1.0f);
    // Below the main camera's depth of 0, so this camera draws first.
    EXPECT_FLOAT_EQ(own->Depth(), -1.0f);
    EXPECT_EQ(own->CullingMask(), (1u << 8) | (1u << 12));

    engine::GameObject* plane = gradient->m_gradientPlane.Get();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->Name(), "GradientPlane");
    // An object sits on one layer while the mask may name several. Here bits 8 and 12 are set, and
    // the plane takes 12.
    EXPECT_EQ(plane->Layer(), 12) << "the highest layer of the mask";
    engine::render::Mesh* mesh = plane->GetComponent<engine::render::MeshFilter>()->Mesh();
    ASSERT_EQ(mesh, gradient->m_mesh.Get());
    ASSERT_EQ(mesh->Colors().size(), 4u);
    EXPECT_EQ(mesh->Colors()[0], engine::Color(0, 0, 1, 1));
    EXPECT_EQ(mesh->Colors()[3], engine::Color(1, 1, 1, 1));

    // The first colour goes to vertices 0 and 1 (top), the second to vertices 2 and 3 (bottom).
    // The mesh changes within the call, with no frame in between.
    gradient->SetColor({1, 0, 0, 1}, {0, 1, 0, 1});
    EXPECT_EQ(mesh->Colors()[1], engine::Color(1, 0, 0, 1));
    EXPECT_EQ(mesh->Colors()[2], engine::Color(0, 1, 0, 1));

    // With this flag on, a colour written straight to the field reaches the mesh at the next
    // frame, without a call to SetColor.
    gradient->updateImmediately = true;
    gradient->topColor = {0, 0, 0, 1};
    Step();
    EXPECT_EQ(mesh->Colors()[0], engine::Color(0, 0, 0, 1));
}

TEST_F(SmallPieces, WithoutABackgroundCameraTheGradientLogsAndStaysInert) {
    // Capturing starts before the component exists, so a message logged during its creation is
    // counted too.
    engine::Log::Capture log;
    auto* gradient = engine::GameObject::Create("Background")->AddComponent<GradientBackground>();
    gradient->updateImmediately = true;
    // The per-frame update is switched on as well, so these frames show that it neither needs the
    // absent mesh nor repeats the message.
    Step(2);
    EXPECT_EQ(log.Count("Must need reference background camera."), 1u);
    EXPECT_FALSE(gradient->m_gradientCamera);
    EXPECT_FALSE(gradient->m_gradientPlane);
    EXPECT_EQ(gradient->GameObject()->Transform()->ChildCount(), 0);
}

TEST_F(SmallPieces, AnEmptyMaskLeavesThePlaneOnTheDefaultLayer) {
    auto* main = engine::GameObject::Create("Main")->AddComponent<engine::render::Camera>();
    engine::GameObject* holder = engine::GameObject::Create("Background");
    holder->SetActive(false);
    auto* gradient = holder->AddComponent<GradientBackground>();
    gradient->backgroundCam = main;
    // The mask was left at its default, which has no bit set. There is then no highest layer to
    // pick, and the plane falls back to layer 0.
    holder->SetActive(true);
    ASSERT_TRUE(gradient->m_gradientPlane);
    EXPECT_EQ(gradient->m_gradientPlane->Layer(), 0);
}

TEST_F(SmallPieces, TheTuningSingletonKeepsItsLiveInstance) {
    EXPECT_EQ(SystemBehaviour::Get(), nullptr);
    auto* first = engine::GameObject::Create("System")->AddComponent<SystemBehaviour>();
    EXPECT_EQ(SystemBehaviour::Get(), first);
    EXPECT_FLOAT_EQ(first->ScorePerDamage, 1.0f);
    EXPECT_FLOAT_EQ(first->fFailedFastRewind, 500.0f);
    auto* second = engine::GameObject::Create("System2")->AddComponent<SystemBehaviour>();
    // The newest instance takes over, although the first one is still alive.
    EXPECT_EQ(SystemBehaviour::Get(), second);
    engine::Destroy(first);  // no longer the instance: leaves it alone
    // Destroy takes effect only when a frame runs, so the check has to come after this step.
    Step();
    EXPECT_EQ(SystemBehaviour::Get(), second);
    engine::Destroy(second);
    Step();
    EXPECT_EQ(SystemBehaviour::Get(), nullptr);
}

TEST_F(SmallPieces, TheTriggerReactionAnswersForAPresentTransformOnly) {
    engine::Log::Capture log;
    auto* trigger = engine::GameObject::Create("Gate")->AddComponent<TriggerBehaviour>();
    EXPECT_FALSE(trigger->OnTrigger(nullptr));
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    EXPECT_TRUE(trigger->OnTrigger(ball->Transform()));
    EXPECT_TRUE(log.Contains("Ball"));
}

TEST_F(SmallPieces, InstalledAppsComeFromTheSettingsFile) {
    EXPECT_FLOAT_EQ(DeviceDisplay::scaleFactor, 1.0f);
    testsupport::TempDir data;
    engine::platform::Paths::SetDataFolder(data.Str());
    EXPECT_FALSE(IOSInstallChecker::IsPackageInstalled("com.example.other"));
    data.Write("settings.json", R"({"installedApps": ["com.example.other"]})");
    // The file was written after the first query, so the earlier "no" was not kept: the answer
    // follows the file's present content.
    EXPECT_TRUE(IOSInstallChecker::IsPackageInstalled("com.example.other"));
    // The whole identifier has to match; a mere prefix of a listed one does not count.
    EXPECT_FALSE(IOSInstallChecker::IsPackageInstalled("com.example"));
    EXPECT_FALSE(IOSInstallChecker::IsPackageInstalled(""));
    // The data folder is a global setting, so it is put back before the temporary folder goes out
    // of scope.
    engine::platform::Paths::SetDataFolder("");
}

} // namespace
