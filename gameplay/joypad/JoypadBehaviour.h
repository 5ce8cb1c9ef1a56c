#pragma once
/// The single live joystick: it forwards the press and the stick to the player while the player is ready, and the
/// release whenever there is a player (deliberate: readiness is not asked for the release).

#include "engine/core/Ref.h"
#include "gameplay/joypad/JoypadBehaviourBase.h"

class JoypadBehaviour : public JoypadBehaviourBase {
public:
    /// The live pad, or none.
    static JoypadBehaviour* Get() { return instance.Get(); }

    /// Registers the pad first, then the base's creation.
    void Awake() override;
    /// Clears the instance when it is this pad.
    void OnDestroy() override;

    /// The player's `OnPush` when the player is ready.
    void OnPress() override;
    /// The player's `OnStick` when the player is ready.
    void OnStick(const engine::Vector2& stick, bool held) override;
    /// The player's `OnRelease`, ready or not.
    void OnRelease(const engine::Vector2& stick) override;

private:
    inline static engine::Ref<JoypadBehaviour> instance;
};
