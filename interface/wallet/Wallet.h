#pragma once
/// The wallet view: where coin tokens fly.
///
/// Stand-in: the live wallet and `OFF`, which the stage's first touch calls; the gold, labels and tokens arrive with
/// the gold wallet.

#include "engine/core/Ref.h"
#include "interface/views/ViewBehaviour.h"

class Wallet : public ViewBehaviour {
public:
    /// The live wallet, or none.
    inline static engine::Ref<Wallet> instance;

    /// The live wallet, or none.
    static Wallet* Get() { return instance.Get(); }
    /// Deactivates the live wallet's object (it stays live).
    static void OFF();

    /// Registers itself, then the interface initialisation.
    void Awake() override;
    /// The base hook, then clears the instance when it holds this wallet.
    void OnDestroy() override;
};
