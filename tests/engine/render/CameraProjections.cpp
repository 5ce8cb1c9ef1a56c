// Screen, viewport and world conversions of perspective and orthographic cameras, and rays from screen points.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Rect;
using engine::Vector3;
using engine::render::Camera;

namespace {

// Places cameras at known poses and checks their conversions, either against pixel positions
// worked out by hand or by converting there and back. The tests take a camera from MakeCamera,
// then change its projection, viewport, near plane or target, and compare the results through
// ExpectNear where whole vectors matter. The pixel values depend on the size of what the camera
// draws to: the headless screen, or the target texture once one is set. The tests that never call
// SetOrthographic rely on a new camera being a perspective one.
class CameraProjections : public testsupport::EngineTest {
protected:
    // The pose is set in world space. The camera belongs to the returned component's game object,
    // so a test that wants to get rid of it destroys that object.
    Camera* MakeCamera(const Vector3& position, const Quaternion& rotation) {
        GameObject* go = GameObject::Create("Camera");
        go->Transform()->SetPosition(position);
        go->Transform()->SetRotation(rotation);
        return go->AddComponent<Camera>();
    }
};

// The tolerance applies to each axis separately, not to the distance. The checks do not stop the
// test, so a failure shows every axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(CameraProjections, WorldPointsSurviveTheRoundTripThroughTheScreen) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 position;
        Quaternion rotation;
        Rect viewport;
    };
    const Case cases[] = {
        {"perspective at the origin", false, {0, 0, 0}, Quaternion::Identity(), {0, 0, 1, 1}},
        {"perspective turned and moved", false, {3, 2, -7}, Quaternion::Euler(20, 35, 10), {0, 0, 1, 1}},
        {"perspective in a half viewport", false, {1, 1, 1}, Quaternion::Euler(0, 90, 0), {0.5f, 0, 0.5f, 1}},
        {"orthographic turned", true, {0, 5, -5}, Quaternion::Euler(45, 0, 0), {0, 0, 1, 1}},
        {"orthographic in an offset viewport", true, {2, 0, 0}, Quaternion::Identity(), {0.25f, 0.5f, 0.5f, 0.5f}},
    };
    // These points are in the camera's own space, all with positive z, so they lie in front of the
    // camera whatever its pose.
    const Vector3 points[] = {{0, 0, 10}, {1.5f, -2, 6}, {-4, 3, 20}};
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.position, c.rotation);
        cam->SetOrthographic(c.orthographic);
        cam->SetViewport(c.viewport);
        for (Vector3 local : points) {
            // Going through the camera's transform makes the expected depth known in advance:
            // local {0, 0, 10} is 10 units ahead even for the turned and moved cameras.
            const Vector3 world = cam->Transform()->TransformPoint(local);
            const Vector3 screen = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f) << c.name << ": z is the depth along forward";
            // The screen point's z carries the depth that the way back needs; x and y alone would
            // only fix a line through the scene.
            ExpectNear(cam->ScreenToWorldPoint(screen), world, 2e-3f, c.name);
            const Vector3 viewport = cam->WorldToViewportPoint(world);
            ExpectNear(cam->ViewportToWorldPoint(viewport), world, 2e-3f, c.name);
            // This compares pixels, with values up to 1080, and not world units, so the tolerance
            // is wider.
            ExpectNear(cam->ViewportToScreenPoint(viewport), screen, 1e-2f, c.name);
        }
        engine::Destroy(cam->GameObject());
        Step();
    }
}

TEST_F(CameraProjections, PixelsCountFromTheBottomLeftOfTheScreen) {
    Camera* cam = MakeCamera({0, 0, 0}, Quaternion::Identity());
    // The headless screen: 540 x 1080, aspect 0.5.
    EXPECT_FLOAT_EQ(cam->Aspect(), 0.5f);
    // A point on the camera's axis lands in the middle at any depth: 540 / 2 = 270 and 1080 / 2 =
    // 540.
    const Vector3 centre = cam->WorldToScreenPoint({0, 0, 5});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 540.0f, 1e-3f);
    // A point up and to the right at the edge of the 60 degree view lands at the top-right corner.
    const float halfHeight = 5.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    // At depth 5 half the view height is 5 * tan(30°), about 2.887. Half the width is that times
    // the aspect 0.5, about 1.443, so this point sits exactly on both edges.
    const Vector3 corner = cam->WorldToScreenPoint({halfHeight * 0.5f, halfHeight, 5});
    EXPECT_NEAR(corner.x, 540.0f, 1e-2f);
    EXPECT_NEAR(corner.y, 1080.0f, 1e-2f);
}

TEST_F(CameraProjections, TheRayFromTheScreenCentreRunsAlongForwardFromTheNearPlane) {
    Camera* cam = MakeCamera({1, 2, 3}, Quaternion::Euler(10, 40, 0));
    const engine::Ray ray = cam->ScreenPointToRay({270, 540, 0});
    ExpectNear(ray.direction, cam->Transform()->Forward(), 1e-4f, "direction");
    // The ray starts where it crosses the near plane, not at the camera's position.
    ExpectNear(ray.origin, cam->Transform()->Position() + cam->Transform()->Forward() * cam->NearClip(), 1e-4f,
               "origin on the near plane");
}

TEST_F(CameraProjections, AScreenRayPassesThroughTheWorldPointSeenThere) {
    Camera* cam = MakeCamera({0, 1, -10}, Quaternion::Euler(5, -15, 0));
    const Vector3 world(2, -1, 4);
    const Vector3 screen = cam->WorldToScreenPoint(world);
    const engine::Ray ray = cam->ScreenPointToRay(screen);
    const Vector3 toPoint = world - ray.origin;
    // The dot product is the distance along the ray only while the direction has unit length. The
    // foot of the perpendicular equals the world point just when the ray passes through it.
    const Vector3 closest = ray.origin + ray.direction * Vector3::Dot(toPoint, ray.direction);
    ExpectNear(closest, world, 1e-3f, "closest point of the ray");
}

TEST_F(CameraProjections, OrthographicRaysAreParallelAndStartOnTheNearPlane) {
    Camera* cam = MakeCamera({0, 0, -5}, Quaternion::Identity());
    cam->SetOrthographic(true);
    // The size is half the view's height, so 4 gives a view from -4 to 4 in y and, at aspect 0.5,
    // from -2 to 2 in x.
    cam->SetOrthographicSize(4);
    // A near plane behind the camera is allowed (interface cameras use -10).
    cam->SetNearClip(-10);
    // These pixels are the middle of the top edge and the middle of the left edge, so each ray
    // leaves the centre along one axis only.
    const engine::Ray top = cam->ScreenPointToRay({270, 1080, 0});
    const engine::Ray left = cam->ScreenPointToRay({0, 540, 0});
    ExpectNear(top.direction, Vector3::Forward(), 1e-5f, "top ray");
    ExpectNear(left.direction, Vector3::Forward(), 1e-5f, "left ray");
    // The view is 8 high and 4 wide (aspect 0.5).
    ExpectNear(top.origin, {0, 4, -15}, 1e-4f, "top of the view");
    // The near plane lies at z = -5 + (-10) = -15, and the left edge at x = -4 * 0.5 = -2.
    ExpectNear(left.origin, {-2, 0, -15}, 1e-4f, "left of the view");
}

TEST_F(CameraProjections, ATargetTextureSetsThePixelSize) {
    Camera* cam = MakeCamera({0, 0, 0}, Quaternion::Identity());
    cam->SetTargetTexture(engine::render::RenderTexture::Create(200, 100));
    // 200 / 100 gives 2. The centre below moves to (100, 50), so the conversions too use the
    // texture's size and no longer the screen's.
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
    const Vector3 centre = cam->WorldToScreenPoint({0, 0, 3});
    EXPECT_NEAR(centre.x, 100.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 50.0f, 1e-3f);
}

} // namespace
