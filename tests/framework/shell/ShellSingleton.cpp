// The two roots of the game: the application root and the play root each keep their one instance in `This`, set at
// creation only by the concrete class and never cleared; the application root finds its services on its own object
// and active descendants.

#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "framework/FrameworkFixture.h"
#include "framework/assets/CAssets.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/camera/CameraLocator.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/effects/CPhase.h"
#include "framework/effects/CTime.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/shell/CGame.h"
#include "framework/shell/PlayBehaviour.h"
#include "framework/sound/CSound.h"

namespace {

// A root of the base class that is not the concrete application root.
class OtherApplicationRoot : public ApplicationBehaviourBase {};
SCOPESHOT_COMPONENT(OtherApplicationRoot, ApplicationBehaviourBase) {}

class OtherPlayRoot : public PlayBehaviourBase {};
SCOPESHOT_COMPONENT(OtherPlayRoot, PlayBehaviourBase) {}

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->Transform()->SetParent(parent->Transform());
    return child;
}

class ShellSingleton : public testsupport::EngineTest {};

TEST_F(ShellSingleton, TheRootFindsTheFirstServiceOfEachKindOnItsObjectAndActiveDescendants) {
    engine::GameObject* app = engine::GameObject::Create("Application");
    CSound* ownSound = app->AddComponent<CSound>();
    engine::GameObject* services = Child(app, "Services");
    engine::GameObject* deep = Child(services, "Deep");
    CGame* game = deep->AddComponent<CGame>();
    CMessageQueue* queue = services->AddComponent<CMessageQueue>();
    CMessageQueue* laterQueue = Child(app, "Later")->AddComponent<CMessageQueue>();
    engine::GameObject* hidden = Child(app, "Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<CPhase>();
    CTime* time = Child(deep, "Time")->AddComponent<CTime>();
    CAssets* assets = Child(app, "Assets")->AddComponent<CAssets>();

    auto* root = app->AddComponent<ApplicationBehaviour>();
    EXPECT_EQ(root->Sound.Get(), ownSound);
    EXPECT_EQ(root->Game.Get(), game);
    EXPECT_EQ(root->MessageQueue.Get(), queue);  // depth first: "Services" comes before "Later"
    EXPECT_NE(root->MessageQueue.Get(), laterQueue);
    EXPECT_FALSE(root->Phase);  // only on an inactive descendant
    EXPECT_EQ(root->Time.Get(), time);
    EXPECT_EQ(root->Assets.Get(), assets);
}

TEST_F(ShellSingleton, OnlyTheConcreteRootSetsThisAndTheLastOneCreatedHoldsIt) {
    EXPECT_FALSE(ApplicationBehaviourBase::IsStartup());
    EXPECT_EQ(ApplicationBehaviourBase::Get(), nullptr);

    ApplicationBehaviour* first = fwtest::MakeRoot();
    EXPECT_EQ(ApplicationBehaviourBase::Get(), first);
    EXPECT_TRUE(ApplicationBehaviourBase::IsStartup());
    EXPECT_TRUE(ApplicationBehaviourBase::Is());

    ApplicationBehaviour* second = fwtest::MakeRoot();
    EXPECT_EQ(ApplicationBehaviourBase::Get(), second);

    // Another subclass of the base sets none: the game then counts as not started.
    engine::GameObject::Create("Other")->AddComponent<OtherApplicationRoot>();
    EXPECT_EQ(ApplicationBehaviourBase::Get(), nullptr);
    EXPECT_FALSE(ApplicationBehaviourBase::IsStartup());
}

TEST_F(ShellSingleton, ADestroyedRootIsNeverClearedButReadsAsMissingOnceItsPassEnds) {
    ApplicationBehaviour* root = fwtest::MakeRoot();
    engine::Destroy(root->GameObject());
    EXPECT_TRUE(ApplicationBehaviourBase::IsStartup());  // present until the destruction pass ends
    Step();
    EXPECT_FALSE(ApplicationBehaviourBase::IsStartup());
    EXPECT_EQ(ApplicationBehaviourBase::This.Raw(), root);  // the field itself still names it
}

TEST_F(ShellSingleton, ThePlayRootFollowsTheSameRule) {
    EXPECT_EQ(PlayBehaviourBase::This.Get(), nullptr);
    auto* play = engine::GameObject::Create("Play")->AddComponent<PlayBehaviour>();
    EXPECT_EQ(PlayBehaviourBase::This.Get(), play);
    engine::GameObject::Create("OtherPlay")->AddComponent<OtherPlayRoot>();
    EXPECT_EQ(PlayBehaviourBase::This.Get(), nullptr);
}

TEST_F(ShellSingleton, TheMainCameraRigAndTheCanvasAreLookedUpThroughThePlayRoot) {
    EXPECT_EQ(CameraLocator::Main(), nullptr);
    EXPECT_EQ(InterfaceLoader::Canvas(), nullptr);

    auto* play = engine::GameObject::Create("Play")->AddComponent<PlayBehaviour>();
    engine::GameObject* rigObject = engine::GameObject::Create("Rig");
    engine::GameObject* cameraObject = Child(rigObject, "Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::render::Camera>();
    auto* rig = rigObject->AddComponent<CameraBehaviour>();
    EXPECT_EQ(CameraLocator::Main(), rig);
    EXPECT_EQ(rig->GetRawCameraObject(), cameraObject);

    // A rig whose camera is not tagged leaves the main camera alone.
    engine::GameObject* side = engine::GameObject::Create("Side");
    side->AddComponent<engine::render::Camera>();
    side->AddComponent<CameraBehaviour>();
    EXPECT_EQ(CameraLocator::Main(), rig);

    auto* canvas = engine::GameObject::Create("Canvas", true)->AddComponent<CanvasBehaviour>();
    play->uiCanvas = canvas;
    EXPECT_EQ(InterfaceLoader::Canvas(), canvas);
}

} // namespace
