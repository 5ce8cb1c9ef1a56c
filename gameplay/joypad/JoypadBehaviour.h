#pragma once
/// The single live joystick.
///
/// Stand-in: the singleton only; forwarding the stick to the player arrives with the joypad.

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

private:
    inline static engine::Ref<JoypadBehaviour> instance;
};
