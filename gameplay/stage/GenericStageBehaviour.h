#pragma once
/// The stage class that stage scenes carry.

#include "gameplay/stage/StageBehaviour.h"

class GenericStageBehaviour : public StageBehaviour {
public:
    /// The base end hook, then the danger view closes.
    void OnEnd() override;
};
