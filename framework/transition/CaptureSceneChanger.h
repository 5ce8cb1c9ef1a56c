#pragma once
/// The transition overlay the game opens: the still image fades from `fAlphaFrom` to `fAlphaTo` along
/// sin(progress ^ `fPower` x pi / 2), slow at both ends, and the overlay destroys itself when the progress reaches 1.
/// The progress runs on scaled game time (deliberate: a paused game holds the still image).

#include "framework/transition/SceneChangerBehaviour.h"

class CaptureSceneChanger : public SceneChangerBehaviour {
public:
    /// Image alpha at the start of the fade.
    float fAlphaFrom = 1.0f;
    /// Image alpha at the end of the fade.
    float fAlphaTo = 0.0f;
    /// Fade progress, 0 to 1.
    float fTime = 0.0f;
    /// Progress per second of game time (the fade lasts 1/3 s).
    float fSpeed = 3.0f;
    /// Ease exponent.
    float fPower = 2.0f;

    /// One step: advances the progress, sets the image's alpha, and at the end destroys the overlay's object.
    void FadeOut() override;
};
