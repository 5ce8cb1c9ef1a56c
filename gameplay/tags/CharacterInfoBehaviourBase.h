#pragma once
/// A small interface tag that floats over a character: it takes its offset from where it sits under the figure, then
/// detaches and follows the figure through a tracking component, so it neither turns nor falls with the ragdoll. It
/// offers an optional life bar (a filled image) with a show time; content may fill it, the game itself does not.

#include "engine/core/Ref.h"
#include "framework/shell/RectTransformBehaviour.h"

class CharacterBehaviour;
class FillAmountBehaviour;

class CharacterInfoBehaviourBase : public RectTransformBehaviour {
public:
    /// The character in the tag's parent chain, or none.
    engine::Ref<CharacterBehaviour> m_character;
    /// The life bar, or none.
    engine::Ref<FillAmountBehaviour> m_fillAmount;
    /// Seconds the life bar (for host tags: the tag) stays visible.
    float fShowTime = 0.0f;

    /// Runs once (while the rectangle is not cached): the rectangle, the character and the life bar. Without a bar
    /// component below, the first enabled filled image (else the first disabled one, inactive objects included) gets
    /// one.
    void Awake() override;
    /// Follows the character through a new tracking component at the current offset, then detaches.
    void Start() override;
    /// Counts the show time down and hides the bar when it runs out.
    void Update() override;

    /// Shows the tag's object.
    virtual void Active();
    /// Hides the tag's object.
    virtual void Inactive();
    /// `Inactive`.
    void OFF() { Inactive(); }
    /// The bar to `value` (0 to 1) when there is one; initialises first when needed.
    void Set(float value);
    /// `Set(value)`, then `LifeActive(time)`.
    void ON(float value, float time);
    /// With a bar: shows the bar and the tag; always stores `time` as the show time.
    void LifeActive(float time);
    /// Hides the bar when there is one.
    void LifeInactive();
    /// `m_fillAmount`.
    FillAmountBehaviour* FillAmount() const;

protected:
    /// Adds a tracking component that follows `target` at the tag's local offset (nothing followed without one).
    void Follow(engine::Transform* target);
};
