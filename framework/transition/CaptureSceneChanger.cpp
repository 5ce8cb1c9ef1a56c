/*
 * Advances the overlay's fade by one step per call and destroys its object at the end. Progress
 * also moves on without an image, so an overlay that lacks one still goes.
 */
#include "framework/transition/CaptureSceneChanger.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/util/Utility.h"

void CaptureSceneChanger::FadeOut() {
    fTime += engine::Time::DeltaTime() * fSpeed;
    engine::ui::RawImage* image = m_image.Get();
    if (image) {
        // With power 2 and progress 0.5, sin(0.25 x pi / 2) is about 0.38, so a fade from 1 to 0
        // stands at alpha 0.62. A long last frame can carry progress past 1.41, where the sine
        // turns negative and the clamp holds it at 0.
        const float eased =
            std::clamp(std::sin(std::pow(fTime, fPower) * std::numbers::pi_v<float> / 2.0f), 0.0f, 1.0f);
        image->SetColor(Utility::WithAlpha(image->Color(), fAlphaFrom + (fAlphaTo - fAlphaFrom) * eased));
    }
    if (fTime >= 1.0f) {
        // Progress may have overshot 1, where the sine falls again, so the end alpha is written
        // exactly.
        if (image) image->SetColor(Utility::WithAlpha(image->Color(), fAlphaTo));
        engine::Destroy(GameObject());
    }
}

SCOPESHOT_COMPONENT(CaptureSceneChanger, SceneChangerBehaviour) {
    type.Field("fAlphaFrom", &CaptureSceneChanger::fAlphaFrom);
    type.Field("fAlphaTo", &CaptureSceneChanger::fAlphaTo);
    type.Field("fTime", &CaptureSceneChanger::fTime);
    type.Field("fSpeed", &CaptureSceneChanger::fSpeed);
    type.Field("fPower", &CaptureSceneChanger::fPower);
}
