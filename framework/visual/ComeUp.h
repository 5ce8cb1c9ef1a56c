#pragma once
/// A popup that rises and fades out, then destroys its object. With the defaults it lives 2 s, rises about 0.68 units
/// (fastest at first) and is fully transparent after 1 s.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "framework/shell/TransformBehaviour.h"

class ComeUp : public TransformBehaviour {
public:
    /// Progress; the object is destroyed once it passes 1.
    float fTime = 0.0f;
    /// Progress per second.
    float fSpeed = 0.5f;
    /// Rise length (set in the scene).
    float fLength = 1.0f;
    /// Exponent of the rise's slowing (set in the scene).
    float fPow = 5.0f;

    /// The chain's creation step, then every active interface graphic of the object and its children.
    void Awake() override;
    /// One rise and fade step in scaled time.
    void Update() override;

protected:
    std::vector<engine::Ref<engine::ui::Graphic>> m_graphics;

private:
    bool m_missingLogged = false;
};
