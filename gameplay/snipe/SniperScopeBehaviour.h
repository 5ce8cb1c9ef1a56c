#pragma once
/// The scope overlay on the stage canvas: open while its object is active.

#include "engine/core/Ref.h"
#include "framework/shell/RectTransformBehaviour.h"

class SniperScopeBehaviour : public RectTransformBehaviour {
public:
    /// Game time of the last opening (full clock precision, so the 0.15 s threshold falls on the frame it names).
    double fOpenTime = 0.0;
    /// A shot was fired since the last opening: both the shoot button's release and the controller's release may
    /// see the same release, and one opening fires one shot.
    bool isFired = false;

    /// The registered overlay; without one, the first overlay among all loaded objects, inactive ones included.
    static SniperScopeBehaviour* Get();

    /// Registers the overlay, then the rectangle's initialisation.
    void Awake() override;
    /// Clears the instance when it is this one.
    void OnDestroy() override;

    /// Shows the overlay, notes the game time and re-arms the shot.
    void ON();
    /// Hides the overlay.
    void OFF();
    /// The overlay is shown.
    bool Is();
    /// `fOpenTime`; nothing calls it.
    double Since() const { return fOpenTime; }

private:
    inline static engine::Ref<SniperScopeBehaviour> instance;
};
