#pragma once
/// The roulette's pin: swings left and right across the roulette on the game clock.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "framework/shell/RectTransformBehaviour.h"

class FinishRoulette;

class FinishRoulettePin : public RectTransformBehaviour {
public:
    /// The roulette above the pin, found at initialisation.
    engine::Ref<FinishRoulette> m_roulette;
    /// Angular speed of the swing, in radians per second of game time (set in the template).
    float fSpeed = 1.0f;

    /// The pin's anchored x for the game time `time` on a roulette `width` wide.
    static float SwingX(double time, float speed, float width);
    /// The pin's anchored position.
    engine::Vector2 GetPosition();

    /// The base initialisation, then finds the roulette among the parents.
    void Awake() override;
    /// Places the pin on its swing; its y is kept.
    void Update() override;
};
