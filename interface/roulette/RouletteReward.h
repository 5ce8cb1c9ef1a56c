#pragma once
/// The free-roulette wheel view (template "RouletteReward"). One spin is free every `needsTime` seconds, counted from
/// the stored "Roulette.Time"; the roll button shows while the free spin is due and the second button otherwise.
/// A spin turns the wheel for 2 s of game time with an eased slow-down and ticking; when it stops, the cell under the
/// pin pays its gold as a coin burst, or, when it carries no gold, starts the challenge and closes the view.
///
/// The component is enabled exactly while the wheel spins. After a spin `bCompleted` blocks `Roll` until the second
/// button clears it. Deliberate: the second button spins and pays without any advertisement, and every accepted
/// `Roll` spins, free or not (a local single-player economy, not a security boundary).

#include <cstdint>
#include <vector>

#include "engine/core/Box.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "interface/views/ViewBehaviour.h"

class ButtonBehaviour;
class RouletteRewardSection;

class RouletteReward : public ViewBehaviour {
public:
    /// The live wheel view, or none.
    inline static engine::Ref<RouletteReward> instance;
    /// Cool-down of the free spin, seconds.
    static constexpr std::int32_t needsTime = 300;

    /// Full spin speed of the wheel, degrees per second about each local axis (set in the template).
    engine::Vector3 vRotation;
    /// The wheel that turns (set in the template).
    engine::Ref<engine::Transform> roulette;
    /// The fixed pointer whose position picks the cell (set in the template).
    engine::Ref<engine::ui::RectTransform> m_pin;
    /// The roll button of the free spin (set in the template).
    engine::Ref<ButtonBehaviour> m_roll;
    /// The other button, shown when the free spin is not due (set in the template).
    engine::Ref<ButtonBehaviour> m_ad;
    /// Every cell on the view's object and its active children, in hierarchy order.
    std::vector<engine::Ref<RouletteRewardSection>> m_sections;
    /// Spin progress, from 1 at the roll down to 0.
    float fTime = 1.0f;
    /// Easing exponent of the slow-down.
    float fPower = 2.0f;
    /// Countdown to the next tick sound, seconds.
    float fTickTime = 0.0f;
    /// A spin has ended; blocks `Roll` until cleared.
    bool bCompleted = false;

    /// Opens the template "RouletteReward", whether or not a wheel view is live (deliberate: a second call stacks
    /// another wheel).
    static void ON();
    /// A wheel view is live.
    static bool Is();
    /// The whole seconds from the stored "Roulette.Time" to now. An absent or unreadable value is stored again as now
    /// minus `needsTime`, so the free spin is due at once. Negative when the clock was moved back.
    static std::int64_t ElapsedSeconds();
    /// At least `needsTime` whole seconds have passed since the stored "Roulette.Time".
    static bool IsAllowRoulette();

    /// The spin: nothing while input is off, while spinning or after a spin until `Uncomplete`. A due free spin
    /// stores the time, restarts the countdown of the live roulette button and swaps the roll button for the second
    /// one. Every accepted spin starts from a random angle.
    void Roll();
    /// Clears `bCompleted`.
    void Uncomplete();
    /// The wheel is turning (the component is enabled).
    bool IsSpinning() const { return Enabled(); }
    /// Sets the component's enabled state, only when it differs.
    void SetEnabled(bool flag);

    /// Queued bound to the view: releases it.
    void Close(engine::BoxPtr wParam, engine::BoxPtr lParam);
    /// Queued bound to the view: loads the challenge through the application's game controller (logged and skipped
    /// without one), then queues `Close` after 0.5 s of game time.
    void OnChallengeSection(engine::BoxPtr wParam, engine::BoxPtr lParam);

    /// Registers itself, the interface initialisation, finds the cells, shows the roll or the second button by
    /// `IsAllowRoulette`, then disables itself.
    void Awake() override;
    /// Nothing.
    void Start() override {}
    /// One step of the spin on the game clock; at its end picks the cell under the pin and pays it.
    void Update() override;
    /// The base hook, then clears the instance when it holds this view.
    void OnDestroy() override;

private:
    // The spin has run out: pays the cell under the pin (none pays nothing) and completes.
    void Stop();

    bool m_missingWheelLogged = false;
};
