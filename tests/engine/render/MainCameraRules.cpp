// Which camera is the main camera: the first enabled camera on an active object tagged "MainCamera", in the order
// the cameras were created.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::render::Camera;

namespace {

// Builds small scenes of tagged cameras through Make and asks Camera::Main() again after changes
// of enabled state, activity, tag or parent. The checks compare pointers, so two cameras with the
// same tag can be told apart. In the longer test each change to the first camera is undone before
// the next one, so every answer has a single cause.
class MainCameraRules : public testsupport::EngineTest {
protected:
    static Camera* Make(const char* name, const char* tag) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    }
};

TEST_F(MainCameraRules, NoneWithoutATaggedCamera) {
    Make("Plain", "Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(MainCameraRules, TheFirstCreatedTaggedCameraWinsAndTheOthersFollowWhenItDropsOut) {
    Make("Other", "Untagged");
    Camera* first = Make("First", "MainCamera");
    Camera* second = Make("Second", "MainCamera");
    EXPECT_EQ(Camera::Main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second) << "a disabled camera is skipped";
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first) << "creation order, not enable order";

    first->GameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), second) << "a camera on an inactive object is skipped";
    first->GameObject()->SetActive(true);
    EXPECT_EQ(Camera::Main(), first);

    first->GameObject()->SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), second) << "the tag is read at each call";
    first->GameObject()->SetTag("MainCamera");

    // With the tag restored above, only destruction can take this camera out of the search. The
    // check follows a Step(), so it covers the state after a frame has run.
    engine::Destroy(first->GameObject());
    Step();
    EXPECT_EQ(Camera::Main(), second) << "a destroyed camera is gone";
}

TEST_F(MainCameraRules, ACameraUnderAnInactiveParentIsNotMain) {
    GameObject* parent = GameObject::Create("Rig");
    Camera* cam = Make("Camera", "MainCamera");
    // The camera's own object stays active and tagged. Only its parent is switched off, so the
    // lookup has to take account of activity inherited through the hierarchy.
    cam->Transform()->SetParent(parent->Transform());
    parent->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(Camera::Main(), cam);
}

} // namespace
