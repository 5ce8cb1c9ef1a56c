#pragma once
/// The wallet view: where coin tokens fly. The stage's first touch hides it for the rest of the play.

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "interface/views/ViewBehaviour.h"

class Wallet : public ViewBehaviour {
public:
    /// The live wallet, or none.
    inline static engine::Ref<Wallet> instance;

    /// Shows the live wallet above its siblings; opens the template "Wallet" when none is live. Offered.
    static void ON();
    /// Deactivates the live wallet's object (it stays live).
    static void OFF();
    /// The live wallet, or none.
    static Wallet* Get() { return instance.Get(); }
    /// The world position of the wallet's transform.
    engine::Vector3 GetPosition();

    /// Registers itself, then the interface initialisation.
    void Awake() override;
    /// The base hook, then clears the instance when it holds this wallet.
    void OnDestroy() override;
};
