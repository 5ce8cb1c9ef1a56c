/*
 * Drives a wheel spin through the component's enabled flag. Roll checks the cool-down, picks a
 * start angle and enables the component; Update then turns the wheel while fTime falls, and Stop
 * pays the cell found under the pin and disables the component again. The stored time is shared
 * with the main screen's button through ElapsedSeconds, so both judge the cool-down alike.
 * Follow-up steps, the challenge and the closing, are queued as delayed messages.
 */
#include "interface/roulette/RouletteReward.h"

#include <cmath>

#include "engine/core/Callback.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/math/MathUtil.h"
#include "engine/platform/DateTime.h"
#include "framework/canvas/CanvasBehaviour.h"
#include "framework/canvas/InterfaceLoader.h"
#include "framework/input/InputState.h"
#include "framework/queue/MessageDispatcher.h"
#include "framework/shell/ApplicationBehaviour.h"
#include "framework/shell/CGame.h"
#include "framework/sound/SoundControllerBase.h"
#include "framework/util/Utility.h"
#include "interface/buttons/ButtonBehaviour.h"
#include "interface/rewards/RewardClock.h"
#include "interface/roulette/ButtonRoulette.h"
#include "interface/roulette/RouletteRewardSection.h"

namespace {
constexpr const char* kTimeKey = "Roulette.Time";

void SetObjectActive(ButtonBehaviour* button, bool active) {
    if (engine::GameObject* object = button ? button->GameObject() : nullptr) object->SetActive(active);
}
} // namespace

void RouletteReward::ON() { InterfaceLoader::Open("RouletteReward"); }

bool RouletteReward::Is() { return static_cast<bool>(instance); }

std::int64_t RouletteReward::ElapsedSeconds() {
    // Taken once so that both uses below share the same moment: after an unreadable value the
    // difference is exactly 300 s, which already counts as due.
    const engine::platform::DateTime now = RewardClock::Now();
    engine::platform::DateTime last;
    if (!RewardClock::Read(kTimeKey, last)) {
        last = now - engine::platform::TimeSpan::FromSeconds(needsTime);
        RewardClock::Store(kTimeKey, last);
    }
    // Whole seconds, truncated toward zero: 299.9 s is 299.
    return static_cast<std::int64_t>((now - last).TotalSeconds());
}

bool RouletteReward::IsAllowRoulette() { return ElapsedSeconds() >= needsTime; }

void RouletteReward::Roll() {
    if (!InputState::enabled || IsSpinning() || bCompleted) return;
    if (IsAllowRoulette()) {
        // The free spin is used up at the press, not at the stop, so closing the view in mid-spin
        // does not give it back.
        RewardClock::StoreNow(kTimeKey);
        // A ready button no longer counts by itself; without Resume it would go on showing "SPIN!"
        // during the new cool-down.
        if (ButtonRoulette* button = engine::FindObjectOfType<ButtonRoulette>()) button->Resume();
        SetObjectActive(m_roll.Get(), false);
        SetObjectActive(m_ad.Get(), true);
    }
    if (engine::Transform* wheel = roulette.Get()) {
        engine::Vector3 euler = wheel->LocalEulerAngles();
        // The only random draw of a spin: the turning that follows adds none, so this angle is
        // what varies the cell reached.
        euler.z = engine::Random::Range(0.0f, 360.0f);
        wheel->SetLocalEulerAngles(euler);
    } else if (!m_missingWheelLogged) {
        m_missingWheelLogged = true;
        engine::Log::Warning("RouletteReward: no wheel to turn; the spin runs without it");
    }
    // Has to be reset before the component is enabled, since Update calls Stop as soon as it finds
    // fTime at 0 or below.
    fTime = 1.0f;
    SetEnabled(true);
}

void RouletteReward::Uncomplete() { bCompleted = false; }

void RouletteReward::SetEnabled(bool flag) {
    if (Enabled() != flag) engine::Component::SetEnabled(flag);
}

void RouletteReward::Close(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) { Release(); }

void RouletteReward::OnChallengeSection(engine::BoxPtr /*wParam*/, engine::BoxPtr /*lParam*/) {
    ApplicationBehaviour* application = ApplicationBehaviourBase::Get();
    if (CGame* game = application ? application->Game.Get() : nullptr) game->ChallengeLoad(-1);
    else engine::Log::Warning("RouletteReward: no game controller to start the challenge");
    // Queued on both branches, so the view also closes when no challenge could be started.
    MessageDispatcher::Post(engine::Callback::Bind<&RouletteReward::Close>(this), 0.5f, 0);
}

void RouletteReward::Awake() {
    instance = this;
    ViewBehaviour::Awake();
    m_sections.clear();
    if (engine::GameObject* own = GameObject())
        for (RouletteRewardSection* section : own->GetComponentsInChildren<RouletteRewardSection>(false))
            m_sections.emplace_back(section);
    const bool due = IsAllowRoulette();
    SetObjectActive(m_roll.Get(), due);
    SetObjectActive(m_ad.Get(), !due);
    // fTime begins at 1, so a component left enabled here would run a whole spin and pay a cell
    // without any Roll.
    SetEnabled(false);
}

void RouletteReward::Update() {
    const float dt = engine::Time::DeltaTime();
    if (fTime > 0.0f) {
        if (engine::Transform* wheel = roulette.Get()) {
            // Falls from full speed to rest. With fPower 2, fTime 1 gives sin(90°) = 1, and fTime
            // 0.5 gives 0.25 of a quarter turn, sin(22.5°), about 0.38.
            const float speed = std::sin(std::pow(fTime, fPower) * engine::Math::Pi * 0.5f);
            wheel->SetLocalEulerAngles(wheel->LocalEulerAngles() + vRotation * (dt * speed));
        }
        // Half the frame time is taken off, which is why the way from 1 to 0 lasts 2 s.
        fTime -= dt * 0.5f;
        // The ticks come fast while the wheel runs and slow to one every 0.15 s as it stops.
        if (fTickTime <= 0.0f) {
            // Halfway through, at fTime 0.5, the gap is 0.075 s.
            fTickTime = (1.0f - fTime) * 0.15f;
            if (SoundComponent* tick = SoundControllerBase::Coin.Get()) tick->ON(0.0f);
        } else {
            fTickTime -= dt;
        }
    }
    // Tested after the step, so the wheel has made its last turn before the pin is read. Stop
    // disables the component, which keeps the cell from being paid again on the next frame.
    if (fTime <= 0.0f) Stop();
}

void RouletteReward::Stop() {
    RouletteRewardSection* section = nullptr;
    if (engine::ui::RectTransform* pin = m_pin.Get()) {
        // The cell is whatever the canvas reports at the pin's screen point; no angle is worked
        // out. The section must sit on the picked object itself, as its parents are not searched.
        const engine::Vector2 screen = Utility::CanvasWorldToScreen(InterfaceLoader::Canvas(), pin->Position());
        if (engine::GameObject* picked = CanvasBehaviour::Pick(screen))
            section = picked->GetComponent<RouletteRewardSection>();
    } else {
        engine::Log::Warning("RouletteReward: no pin to pick the cell; the spin pays nothing");
    }
    if (section) {
        // The challenge follows 1 s after the stop and the closing 0.5 s later, about 1.5 s in
        // all.
        if (section->nGold <= 0)
            MessageDispatcher::Post(engine::Callback::Bind<&RouletteReward::OnChallengeSection>(this), 1.0f, 0);
        else
            section->Take();
        section->Effect();
    }
    // Set on every path, so a spin that found no pin or no cell is completed too.
    bCompleted = true;
    SetEnabled(false);
}

void RouletteReward::OnDestroy() {
    ViewBehaviour::OnDestroy();
    // Several wheels can be stacked, so an older one being destroyed must not clear the entry of a
    // newer one.
    if (instance.Raw() == this) instance = nullptr;
}

SCOPESHOT_COMPONENT(RouletteReward, ViewBehaviour) {
    type.Field("vRotation", &RouletteReward::vRotation);
    type.Field("roulette", &RouletteReward::roulette);
    type.Field("m_pin", &RouletteReward::m_pin);
    type.Field("m_roll", &RouletteReward::m_roll);
    type.Field("m_ad", &RouletteReward::m_ad);
    type.Field("fPower", &RouletteReward::fPower);
    type.Method("Roll", &RouletteReward::Roll);
    type.Method("Uncomplete", &RouletteReward::Uncomplete);
    type.Static("ON", &RouletteReward::ON);
}
