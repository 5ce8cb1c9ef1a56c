/*
 * Runs the sniper's aim and shot from touch input. A press starts the stage, drags turn the rig's
 * local angles, and a release that passes `AllowSnapTime` calls `Shoot`. The shot casts its ray
 * and plays its effects at once, then queues `funcShootReset`, which closes the scope and gives
 * the button its image back. Touches arrive from the touch poller or from `ButtonShoot`, so the
 * scope's `isFired` latch is what keeps one opening to one shot.
 */
#include "gameplay/snipe/SnipeController.h"

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Screen.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/input/InputState.h"
#include "framework/input/TouchTable.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundControllerBase.h"
#include "framework/util/GameLayers.h"
#include "framework/util/PlatformUtility.h"
#include "framework/util/ScreenScale.h"
#include "framework/util/Utility.h"
#include "gameplay/camera/FieldOfViewBehaviour.h"
#include "gameplay/camera/GameCamera.h"
#include "gameplay/characters/TargetBehaviour.h"
#include "gameplay/snipe/BoundaryBehaviour.h"
#include "gameplay/snipe/ButtonShoot.h"
#include "gameplay/snipe/ScopeShootingAction.h"
#include "gameplay/snipe/SniperScopeBehaviour.h"
#include "gameplay/stage/StageBehaviour.h"
#include "interface/hud/TargetCounterBehaviour.h"

namespace {

// Every sniper stage carries the stage, the overlay, the button and the game camera; a stage that lacks one says so
// once instead of every frame.
void MissingOnce(bool& said, const char* what) {
    // The caller passes the flag for the part it misses, so each kind of part is reported
    // separately. The flags live as long as the program, so a later stage lacking the same part
    // stays silent.
    if (said) return;
    said = true;
    engine::Log::Warning(std::string("SnipeController: no ") + what + " in this stage; that step is skipped");
}

bool g_saidStage = false;
bool g_saidButton = false;
bool g_saidCamera = false;

constexpr float kDegreesPerPixel = 0.065f;
constexpr double kSnapTime = 0.15;
constexpr float kResetDelay = 0.35f;
constexpr float kReloadDelay = 0.5f;

} // namespace

void SnipeController::Awake() {
    instance = this;
    TouchBehaviour::Awake();
}

void SnipeController::OnDestroy() {
    // The reset is bound to this controller; a stage change within 0.35 s must not run it on a departed stage.
    MessageDispatcher::Cancel(engine::Callback::Bind<&SnipeController::funcShootReset>(this), nullptr, nullptr);
    TouchBehaviour::OnDestroy();
    // A newer controller may have registered before this one goes; its registration must survive.
    if (instance.Raw() == this) instance = nullptr;
}

bool SnipeController::ONTOUCHDOWN(const engine::Vector2& /*position*/, tagTouch* touch) {
    if (!touch) return false;
    // A touch captured by something else, or lying over the interface, is refused. Ownership
    // overrides both tests, which is how a press on the shoot button gets through.
    if ((touch->IsCaptured() || InputState::IsPointerOverUI()) && !touch->IsOwner(this)) return false;
    if (StageBehaviour* stage = StageBehaviour::Get()) {
        // `OnStart` runs before any aiming because `ONDRAG` with a closed scope and `Clear` both
        // refuse while the stage is not playing.
        if (!stage->IsPlay()) stage->OnStart();
    } else {
        MissingOnce(g_saidStage, "stage");
    }
    if (ButtonShoot* button = ButtonShoot::Get())
        button->ExploreButton(true);
    else
        MissingOnce(g_saidButton, "shoot button");
    return true;
}

bool SnipeController::ONDRAG(const engine::Vector2& position, tagTouch* touch) {
    if (!touch) return false;
    SniperScopeBehaviour* scope = SniperScopeBehaviour::Get();
    const bool scoped = scope && scope->Is();
    // An open scope skips the ownership, play and boundary tests, so any touch may then turn the
    // rig.
    if (!scoped) {
        if (!touch->IsOwner(this)) return false;
        StageBehaviour* stage = StageBehaviour::Get();
        if (!stage || !stage->IsPlay()) return false;
        BoundaryBehaviour* boundary = BoundaryBehaviour::Get();
        // A stage without a boundary allows drags everywhere, whereas a boundary without a
        // collider refuses them all.
        if (boundary && !boundary->Is(position)) return false;
    }
    engine::Transform* own = Transform();
    if (!own) return false;
    // vLast still holds the previous point: the poller and the button store the new one after this call.
    const float s = ScreenScale::DragScale();
    engine::Vector3 euler = own->LocalEulerAngles();
    // Moving up by 10 pixels at a drag scale of 1 changes x by -0.65 degrees, which tips the view
    // up; moving right by 10 adds 0.65 to y.
    euler.x += s * (touch->vLast.y - position.y) * kDegreesPerPixel;
    euler.y += s * (position.x - touch->vLast.x) * kDegreesPerPixel;
    own->SetLocalEulerAngles(euler);
    return true;
}

bool SnipeController::ONTOUCHUP(const engine::Vector2& /*position*/, tagTouch* touch) {
    if (!touch) return false;
    SniperScopeBehaviour* scope = SniperScopeBehaviour::Get();
    // Comes before the ownership test, so a release of a touch held by another receiver can still
    // fire.
    if (scope && scope->Is() && AllowSnapTime()) Shoot();
    if (!touch->IsOwner(this)) return false;
    if (ButtonShoot* button = ButtonShoot::Get())
        button->ShootButton(true);
    else
        MissingOnce(g_saidButton, "shoot button");
    return true;
}

bool SnipeController::AllowSnapTime() {
    SniperScopeBehaviour* scope = SniperScopeBehaviour::Get();
    // `isFired` stays set until the scope's next `ON`, so a second release during the 0.35 s
    // before the reset is refused.
    if (!scope || scope->isFired) return false;
    // The engine's clock tolerance, so a release exactly 0.15 s after the opening counts.
    return engine::Time::GameTime() - scope->fOpenTime >= kSnapTime - 1e-9;
}

void SnipeController::Shoot() {
    // Latched before anything else, so a second handler of the same release finds the shot spent.
    // `Shoot` does not test the latch itself: callers must ask `AllowSnapTime` first.
    if (SniperScopeBehaviour* scope = SniperScopeBehaviour::Get()) scope->isFired = true;

    if (GameCamera* camera = GameCamera::Get()) {
        // The ray leaves from the middle of the screen, wherever the finger is.
        const engine::Ray ray = camera->GetRay(static_cast<float>(engine::platform::Screen::Width()) * 0.5f,
                                               static_cast<float>(engine::platform::Screen::Height()) * 0.5f);
        // Layers outside these three neither stop the ray nor receive an impact effect.
        const auto mask = static_cast<std::uint32_t>(Utility::LayerBit(Layers::Default()) +
                                                     Utility::LayerBit(GameLayers::Field()) +
                                                     Utility::LayerBit(GameLayers::Target()));
        engine::physics::RaycastHit hit;
        if (engine::physics::Physics::Raycast(ray, hit, camera->Distance(), mask)) {
            engine::GameObject* struck = hit.GameObject();
            // The ray reports its nearest hit, so a default or field object in front of a target
            // takes the shot.
            if (struck && struck->Layer() == GameLayers::Target()) {
                // The collider may sit on a child of the target, so the component is looked up
                // through the parents.
                if (TargetBehaviour* target = struck->GetComponentInParent<TargetBehaviour>()) target->Hit();
                if (TargetCounterBehaviour* counter = TargetCounterBehaviour::Get()) counter->Refresh();
                // Read after `Hit`, so that this shot is already counted. `Clear` refuses a stage
                // that is no longer playing, so a further shot cannot clear it twice.
                if (TargetBehaviourBase::GetLifes() <= 0) {
                    if (StageBehaviour* stage = StageBehaviour::Get())
                        stage->Clear(1.0f);
                    else
                        MissingOnce(g_saidStage, "stage");
                }
            }
            // Shown for every struck surface, not just for targets.
            EffectSpawner::Spawn(hit.Point(), "Effects/BulletImpact");
        }
    } else {
        MissingOnce(g_saidCamera, "game camera");
    }

    if (ScopeShootingAction* recoil = ScopeShootingAction::Get()) recoil->ON();
    PlatformUtility::Vibrate(0.1f);
    if (SoundComponent* sound = SoundControllerBase::Shoot.Get()) sound->ON(0.0f);
    // The delay equals the length of the recoil, so the scope stays open and zoomed in while the
    // kick plays.
    MessageDispatcher::Post(engine::Callback::Bind<&SnipeController::funcShootReset>(this), nullptr, nullptr,
                            kResetDelay, 0);
}

void SnipeController::funcShootReset(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) {
    if (GameCamera* camera = GameCamera::Get()) {
        if (FieldOfViewBehaviour* zoom = camera->FieldOfView()) zoom->ON(vZoomRange.y, 1.0f);
    } else {
        MissingOnce(g_saidCamera, "game camera");
    }
    if (SniperScopeBehaviour* scope = SniperScopeBehaviour::Get()) scope->OFF();
    // The call is bound to the button rather than to this controller, so the button's own
    // `OnDestroy` has to cancel it.
    if (ButtonShoot* button = ButtonShoot::Get())
        MessageDispatcher::Skip(engine::Callback::Bind<&ButtonShoot::funcButtonReset>(button), nullptr, nullptr, 0.0f,
                                1);
    if (SoundComponent* sound = SoundControllerBase::Reload.Get()) sound->ON(kReloadDelay);
}

void SnipeController::RestTimeUpdate() { fRestTime = static_cast<float>(engine::Time::GameTime()); }

// Before the first `RestTimeUpdate` the stored time is 0, so the result is the whole game time.
float SnipeController::GetRestTime() const { return static_cast<float>(engine::Time::GameTime()) - fRestTime; }

SCOPESHOT_COMPONENT(SnipeController, TouchBehaviour) {
    type.Field("vZoomRange", &SnipeController::vZoomRange);
}
