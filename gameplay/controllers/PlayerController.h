#pragma once
/// The push control: the live player controller.
///
/// Stand-in: the singleton only; the press on a joint handle arrives with the player controllers.

#include "engine/core/Ref.h"
#include "gameplay/controllers/PlayerControllerBase.h"

class PlayerController : public PlayerControllerBase {
public:
    /// The live controller, or none.
    static PlayerController* Get() { return instance.Get(); }

    /// Registers the controller, then the base's creation.
    void Awake() override;
    /// Leaves the receivers and clears the instance when it is this one.
    void OnDestroy() override;

private:
    inline static engine::Ref<PlayerController> instance;
};
