#pragma once
/// The in-play ranking of the hosts of a ball stage.
///
/// Stand-in: the singleton and `Reset`, which the stage calls when play starts; the rows arrive with the ranking.

#include "engine/core/Ref.h"
#include "framework/shell/RectTransformBehaviour.h"

class PlayRankingBehaviour : public RectTransformBehaviour {
public:
    /// The live ranking, or none.
    static PlayRankingBehaviour* Get() { return instance.Get(); }

    /// Registers the ranking, then the rectangle's creation.
    void Awake() override;
    /// Clears the instance when it is this one.
    void OnDestroy() override;
    /// Rebuilds the rows from the host registry (the rows are not built yet: nothing to rebuild).
    void Reset() {}

private:
    inline static engine::Ref<PlayRankingBehaviour> instance;
};
