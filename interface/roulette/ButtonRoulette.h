#pragma once
/// The main screen's free-roulette button: counts the cool-down of the free spin down as "mm:ss" and opens the wheel
/// view. When the cool-down has run out it shows "SPIN!" and plays its animation; it then stops counting but stays
/// enabled, so a press on "SPIN!" opens the wheel, until a free spin restarts the countdown (`Resume`).

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/ui/Text.h"
#include "interface/buttons/ButtonBehaviour.h"

class ButtonRoulette : public ButtonBehaviour {
public:
    /// The first interface text among its children, found at initialisation.
    engine::Ref<engine::ui::Text> m_text;
    /// The first animation component among its children, found at initialisation.
    engine::Ref<engine::render::AnimationPlayer> m_animation;
    /// The cool-down has run out: the label shows "SPIN!" and the countdown waits for `Resume`.
    bool bReady = false;

    /// The label for `seconds` left: minutes and seconds, each zero-padded to 2 digits, joined by ":"; "SPIN!" for 0
    /// or less.
    static std::string Caption(std::int64_t seconds);

    /// Restarts the countdown after a free spin: clears the ready state, stops the animation and enables the button.
    void Resume();

    /// The rectangle's initialisation, then finds the label and the animation.
    void Awake() override;
    /// When "Roulette.Time" is absent (and always in the editor) stores now minus the cool-down, so the first free
    /// spin is due at once.
    void Start() override;
    /// Stops the animation; a ready button starts it again from its rest size, so it pulses whenever it is shown.
    void OnEnable() override;
    /// Refreshes the countdown; at its end shows "SPIN!", plays the animation and stops counting.
    void Update() override;
    /// Opens the wheel view; true.
    bool Execute() override;

private:
    void PlayAnimation();
    void StopAnimation();
};
